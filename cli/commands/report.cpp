// quivo-cli report: the commissioning report of a read made for it, with the texts the
// command line gives and the tests of the job from the work record.
#include "cli/exit_codes.h"
#include "cli/option_values.h"
#include "cli/run_command.h"
#include "report/report_gathering.h"
#include "report/report_html.h"
#include "report/report_time.h"

namespace quivo::cli {
namespace {

struct ReportPage {
    std::string html;
    std::string recordFault;  // why the work record could not be read, which the page says too; empty when it was
};

// The report's page of the read made for it through `port`: the tests of that port since
// --since; without it, since quivo-cli's last read or write of the port, or the start of
// today when the record has neither.
ReportPage ReportPageOf(const CliOptions& options, const std::string& port, const UnitReading& reading)
{
    const report::JobStart start =
        options.since.empty() ? report::JobStart{report::JobStart::Kind::CommandLineReadWrite, report::StartOfToday()}
                              : report::JobStart{report::JobStart::Kind::At, SinceTime(options.since)};
    report::UnitRead unit{reading.values, reading.maximum, reading.history, reading.historyFaults};
    const report::ReportInput input = report::GatherReport(
        {options.site, options.place, options.technician, options.note}, std::move(unit), port, start);
    return {report::CommissioningReportHtml(input), input.recordFault};
}

}  // namespace

// The job is the report: its record keeps the read made for it under that name.
int RunReport(CommandRun& run)
{
    const CliOptions& options = run.options();
    if (!run.OutputIsNoInput("-o の ", options.output))
        return kExitRefused;
    const auto reading = run.ReadUnit();
    if (!run.job().operation.empty())
        run.job().operation = "report";
    if (!reading)
        return run.boxes().exitStatus();
    const ReportPage page = ReportPageOf(options, run.port(), *reading);
    if (!run.WriteLocalFile(options.output, page.html))
        return kExitLocalFile;
    // A report without the job's tests is no complete report: a script must learn it too.
    if (!page.recordFault.empty()) {
        run.boxes().Fail(page.recordFault + "。" + options.output + " の設定報告書には動作試験を載せていません",
                         kExitLocalFile);
        return kExitLocalFile;
    }
    if (!options.quiet)
        run.boxes().Say(options.output + " に設定報告書を書き込みました");
    return run.UnshowableStatus(*reading);
}

}  // namespace quivo::cli
