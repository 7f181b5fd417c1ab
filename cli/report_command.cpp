// The report command of quivo-cli.
#include "cli/report_command.h"

#include "report/report_gathering.h"
#include "report/report_html.h"
#include "report/report_time.h"

namespace quivo::cli {

std::string* ReportOption(CliOptions& options, const std::string& name)
{
    if (name == "--site")
        return &options.report.site;
    if (name == "--place")
        return &options.report.place;
    if (name == "--technician")
        return &options.report.technician;
    if (name == "--note")
        return &options.report.note;
    if (name == "--since")
        return &options.since;
    return nullptr;
}

std::string ReportOptionsFault(const CliOptions& options)
{
    if (options.command != "report")
        return {};
    if (options.output.empty())
        return "report には -o FILE.html で書き込むファイルを指定してください";
    if (!options.since.empty() && !report::SecondsOfTime(options.since))
        return "--since には日時を YYYY-MM-DDTHH:MM[:SS] (後に +09:00 などの時差を付けてもよい) で指定してください: " +
               options.since;
    return {};
}

ReportPage ReportPageOf(const CliOptions& options, const std::string& port, const UnitReading& reading)
{
    // The command line's job began with its last read or write of the port; with neither, today.
    const report::JobStart start =
        options.since.empty() ? report::JobStart{report::JobStart::Kind::CommandLineReadWrite, report::StartOfToday()}
                              : report::JobStart{report::JobStart::Kind::At, options.since};
    report::UnitRead unit{reading.values, reading.maximum, reading.history, reading.historyFaults};
    const report::ReportInput input = report::GatherReport(options.report, std::move(unit), port, start);
    return {report::CommissioningReportHtml(input), input.recordFault};
}

}  // namespace quivo::cli
