// What the report job asks of the Qt front-end: the texts dialog, the system's browser and
// the page printed to PDF.
#include "ui/qt/report_services.h"

#include <QDesktopServices>
#include <QUrl>

#include "ui/qt/page_pdf.h"
#include "ui/qt/report_texts_dlg.h"

namespace quivo::ui {

std::optional<operations::ReportTexts> DialogReportTexts::Ask(const operations::ReportTexts& filled)
{
    CReportTextsDlg dialog(filled, &owner_);
    // A window made while its owner is disabled starts disabled too.
    dialog.setEnabled(true);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Texts();
}

bool SystemBrowser::Open(const std::string& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

std::optional<std::string> QtPagePrinter::PrintPdf(const std::string& html)
{
    return PrintPageToPdf(html);
}

}  // namespace quivo::ui
