// The report's PDF on the command line, where this build of quivo-cli can make one: on Linux
// through Qt's PDF writer, as the dialog prints it, on Qt's off-screen platform so that no
// display is needed. quivo-cli.exe has no Qt: on Windows the browser's print makes the PDF.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quivo::cli {

/// Why this build makes no PDF, with what to do instead; empty where it makes one.
std::string PdfUnavailableReason();

/// What keeps `option` from being given here: the reason this build makes no PDF, said of
/// the option; empty where it makes one.
std::string PdfOptionFault(std::string_view option, const std::string& value);

/// The report's page on A4 as a PDF document: its bytes, or nothing when none was made.
std::optional<std::string> PrintReportPdf(const std::string& html);

}  // namespace quivo::cli
