// The report command of quivo-cli.
#include "cli/report_command.h"

#include "cli/report_pdf.h"
#include "platform/process/file_replace.h"
#include "report/report_gathering.h"
#include "report/report_html.h"
#include "report/report_time.h"
#include "settings/text_file.h"

namespace quivo::cli {

std::string* ReportOption(CliOptions& options, const std::string& name)
{
    report::ReportTexts& texts = options.report;
    // The first name that matches wins; a name not in this table gives null.
    const std::pair<const char*, std::string*> fields[] = {
        {"--site", &texts.site},
        {"--address", &texts.address},
        {"--place", &texts.place},
        {"--serial", &texts.serial},
        {"--owner", &texts.owner},
        {"--contractor", &texts.contractor},
        {"--technician", &texts.technician},
        {"--note", &texts.note},
        {"--since", &options.since},
        {"--pdf", &options.pdf},
    };
    for (const auto& [option, field] : fields)
        if (name == option)
            return field;
    return nullptr;
}

std::string ReportOptionsFault(const CliOptions& options)
{
    // Other commands' options are never judged here.
    if (options.command != "report")
        return {};
    if (options.output.empty())
        return "report には -o FILE.html で書き込むファイルを指定してください";
    // --since is judged only when given, by the same SecondsOfTime parse the report uses.
    if (!options.since.empty() && !report::SecondsOfTime(options.since))
        return "--since には日時を YYYY-MM-DDTHH:MM[:SS] (後に +09:00 などの時差を付けてもよい) で指定してください: " +
               options.since;
    // The names are compared as text, so only an identical spelling of the same file is caught
    // here.
    if (!options.pdf.empty() && options.pdf == options.output)
        return "--pdf には -o と別のファイルを指定してください: " + options.pdf;
    // The reason is empty where this build makes a PDF, so it refuses --pdf only where none can be
    // made.
    if (const std::string unavailable = PdfUnavailableReason(); !options.pdf.empty() && !unavailable.empty())
        return "--pdf: " + unavailable;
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
    // The record's fault comes back beside the page so that the caller can tell it too.
    return {report::CommissioningReportHtml(input), input.recordFault};
}

std::string WriteReportPdf(const std::string& html, const std::string& path)
{
    const std::optional<std::string> pdf = PrintReportPdf(html);
    // No bytes means no PDF was made, which is every time in the build without Qt.
    if (!pdf)
        return path + " に書き込む PDF を作れませんでした";
    // A link at `path` is refused rather than followed; any result but Written is told with the
    // system's error text.
    const platform::ReplaceOutcome written = platform::ReplaceFileContent(path, *pdf, platform::FileLinks::Refuse);
    if (written.result != platform::ReplaceResult::Written)
        return path + " に書き込めません: " + settings::SystemErrorText(written.error);
    return {};
}

}  // namespace quivo::cli
