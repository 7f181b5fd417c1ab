// The report's PDF on the command line where quivo-cli has no Qt (Windows): none, and the
// browser's print instead.
#include "cli/report_pdf.h"

namespace quivo::cli {

std::string PdfUnavailableReason()
{
    return "この quivo-cli は PDF を作りません。報告書の HTML をブラウザーで開いて印刷し、プリンターに「Microsoft "
           "Print to PDF」(ブラウザーによっては「PDF に保存」) を選ぶと PDF になります";
}

std::optional<std::string> PrintReportPdf(const std::string&)
{
    return std::nullopt;
}

}  // namespace quivo::cli
