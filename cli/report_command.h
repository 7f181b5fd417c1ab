// The report command of quivo-cli: the commissioning report of a read made for it, with the
// texts the command line gives and the tests of the job from the work record.
#pragma once

#include <string>

#include "cli/cli_options.h"
#include "cli/unit_reading.h"

namespace quivo::cli {

/// The field of `options` a report option fills ("--site", "--address", "--place",
/// "--serial", "--owner", "--contractor", "--technician", "--note", "--since",
/// "--pdf"); none for another option.
std::string* ReportOption(CliOptions& options, const std::string& name);

/// What is wrong with the report command's options; empty when nothing is.
std::string ReportOptionsFault(const CliOptions& options);

struct ReportPage {
    std::string html;
    std::string recordFault;  // why the work record could not be read, which the page says too; empty when it was
};

/// The report's page of the read made for it through `port`: the tests of that port since
/// --since; without it, since quivo-cli's last read or write of the port, or the start of
/// today when the record has neither.
ReportPage ReportPageOf(const CliOptions& options, const std::string& port, const UnitReading& reading);

/// The page printed to PDF and written to `path` (never through a link at its name): what
/// went wrong, said of the file; empty when it was written.
std::string WriteReportPdf(const std::string& html, const std::string& path);

}  // namespace quivo::cli
