// The report's PDF on the command line through Qt's PDF writer, as the dialog prints it.
#include <QGuiApplication>

#include "cli/report_pdf.h"
#include "ui/qt/page_pdf.h"

namespace quivo::cli {
namespace {

// Qt's own notices (in English, about its platform and folders) are not quivo-cli's to show.
void KeepQuiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

std::string PdfUnavailableReason()
{
    return {};
}

std::optional<std::string> PrintReportPdf(const std::string& html)
{
    if (QGuiApplication::instance() != nullptr)
        return ui::PrintPageToPdf(html);
    const QtMessageHandler kept = qInstallMessageHandler(KeepQuiet);
    // The off-screen platform lays the page out with the system's fonts and needs no display;
    // named on the command line, it wins over QT_QPA_PLATFORM.
    char program[] = "quivo-cli";
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* arguments[] = {program, platformOption, platform, nullptr};
    int count = 3;
    std::optional<std::string> pdf;
    {
        const QGuiApplication application(count, arguments);
        pdf = ui::PrintPageToPdf(html);
    }
    qInstallMessageHandler(kept);
    return pdf;
}

}  // namespace quivo::cli
