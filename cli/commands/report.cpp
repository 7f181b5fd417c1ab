// quivo-cli report: the commissioning report of a read made for it, with the texts the
// command line gives and the tests of the job from the work record: of the open job, which
// it ends, or of the records made through the port since the job's beginning.
#include "cli/exit_codes.h"
#include "cli/job_detail_options.h"
#include "cli/option_values.h"
#include "cli/report_pdf.h"
#include "cli/run_command.h"
#include "operations/job_file.h"
#include "platform/process/file_replace.h"
#include "report/report_gathering.h"
#include "report/report_html.h"
#include "report/report_time.h"
#include "settings/text_file.h"

namespace quivo::cli {
namespace {

struct ReportPage {
    std::string html;
    std::string recordFault;  // why the work record could not be read, which the page says too; empty when it was
};

// The report's page of the read made for it through `port`. In an open job: the job's
// details, each mended by the one the command line gives, and its records. Without one: the
// texts the command line gives, and the tests of that port since --since; without it, since
// quivo-cli's last read or write of the port, or the start of today when the record has neither.
ReportPage ReportPageOf(const CliOptions& options, const operations::OpenJob& open, const std::string& port,
                        const UnitReading& reading)
{
    report::UnitRead unit{reading.values, reading.maximum, reading.history, reading.historyFaults};
    const operations::JobDetails typed = JobDetailsOf(options);
    report::ReportInput input;
    if (open.state == operations::JobFileState::Open) {
        input =
            report::GatherJobReport(open.job, report::JobReportTexts(open.job.details, typed), std::move(unit), port);
    } else {
        const report::JobStart start =
            options.since.empty()
                ? report::JobStart{report::JobStart::Kind::CommandLineReadWrite, report::StartOfToday()}
                : report::JobStart{report::JobStart::Kind::At, SinceTime(options.since)};
        input = report::GatherReport(report::JobReportTexts({}, typed), std::move(unit), port, start);
    }
    return {report::CommissioningReportHtml(input), input.recordFault};
}

// The page printed to PDF and written to `path` (never through a link at its name): what
// went wrong, said of the file; empty when it was written.
std::string WriteReportPdf(const std::string& html, const std::string& path)
{
    const std::optional<std::string> pdf = PrintReportPdf(html);
    if (!pdf)
        return path + " に書き込む PDF を作れませんでした";
    const platform::ReplaceOutcome written = platform::ReplaceFileContent(path, *pdf, platform::FileLinks::Refuse);
    if (written.result != platform::ReplaceResult::Written)
        return path + " に書き込めません: " + settings::SystemErrorText(written.error);
    return {};
}

}  // namespace

std::string PdfOptionFault(std::string_view option, const std::string&)
{
    const std::string unavailable = PdfUnavailableReason();
    return unavailable.empty() ? std::string() : std::string(option) + ": " + unavailable;
}

// The command's record keeps the read made for the report under the report's name. An open
// job is ended once that record is written, so that its checklist counts the report.
int RunReport(CommandRun& run)
{
    const CliOptions& options = run.options();
    if (!options.pdf.empty() && options.pdf == options.output) {
        run.boxes().Fail("--pdf には -o と別のファイルを指定してください: " + options.pdf, kExitRefused);
        return kExitRefused;
    }
    // The job's records tell where it begins; a job file that holds no job is no job to report on.
    const operations::OpenJob open = operations::ReadOpenJob();
    if (open.state == operations::JobFileState::Open && !options.since.empty()) {
        run.boxes().Fail("作業が開いているため --since は使えません (報告書は作業の記録から作ります)", kExitRefused);
        return kExitRefused;
    }
    if (!run.OutputIsNoInput("-o の ", options.output) || !run.OutputIsNoInput("--pdf の ", options.pdf))
        return kExitRefused;
    const auto reading = run.ReadUnit();
    if (!run.job().operation.empty())
        run.job().operation = "report";
    if (!reading)
        return run.boxes().exitStatus();
    const ReportPage page = ReportPageOf(options, open, run.port(), *reading);
    if (!run.WriteLocalFile(options.output, page.html))
        return kExitLocalFile;
    if (!options.pdf.empty()) {
        if (const std::string fault = WriteReportPdf(page.html, options.pdf); !fault.empty()) {
            run.boxes().Fail(fault, kExitLocalFile);
            return kExitLocalFile;
        }
    }
    // A report without the job's tests is no complete report: a script must learn it too.
    if (!page.recordFault.empty()) {
        run.boxes().Fail(page.recordFault + "。" + options.output + " の設定報告書には動作試験を載せていません",
                         kExitLocalFile);
        return kExitLocalFile;
    }
    if (!options.quiet)
        run.boxes().Say(options.output + " に設定報告書を書き込みました" +
                        (options.pdf.empty() ? "" : " (PDF: " + options.pdf + ")"));
    if (open.state == operations::JobFileState::Open)
        run.EndJobOnceRecorded(open.job.id);
    return run.UnshowableStatus(*reading);
}

}  // namespace quivo::cli
