// What the report job asks of the Qt front-end: the texts dialog, the system's browser and
// the page printed to PDF.
#include "ui/qt/report_services.h"

#include <QDesktopServices>
#include <QThread>
#include <QUrl>

#include <functional>

#include "ui/qt/page_pdf.h"
#include "ui/qt/report_texts_dlg.h"

namespace quivo::ui {
namespace {

// Widgets and the desktop services belong to the window's thread; the job runs on another.
void OnThreadOf(QWidget& owner, const std::function<void()>& call)
{
    if (QThread::currentThread() == owner.thread())
        call();
    else
        QMetaObject::invokeMethod(&owner, call, Qt::BlockingQueuedConnection);
}

}  // namespace

std::optional<report::ReportTexts> DialogReportTexts::Ask()
{
    std::optional<report::ReportTexts> texts;
    OnThreadOf(owner_, [&] {
        CReportTextsDlg dialog(&owner_);
        // A window made while its owner is disabled starts disabled too.
        dialog.setEnabled(true);
        if (dialog.exec() == QDialog::Accepted)
            texts = dialog.Texts();
    });
    return texts;
}

bool SystemBrowser::Open(const std::string& path)
{
    bool opened = false;
    OnThreadOf(owner_, [&] { opened = QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path))); });
    return opened;
}

report::PdfPrinter PdfPrinterOn(QWidget& owner)
{
    return [&owner](const std::string& html) {
        std::optional<std::string> pdf;
        OnThreadOf(owner, [&] { pdf = PrintPageToPdf(html); });
        return pdf;
    };
}

}  // namespace quivo::ui
