// What the report job asks of the Qt front-end: the texts dialog, the system's browser and
// the page printed to PDF.
#pragma once

#include <QWidget>

#include "report/report_job.h"

namespace quivo::ui {

/// Template 133 over one window, modal. The job asks from the operation's thread; the
/// dialog is shown on the window's thread all the same.
class DialogReportTexts final : public report::ReportTextsDialog {
public:
    explicit DialogReportTexts(QWidget& owner) : owner_(owner) {}
    std::optional<report::ReportTexts> Ask() override;

private:
    QWidget& owner_;
};

/// The desktop's handler of local files, asked on the window's thread of `owner`.
class SystemBrowser final : public report::BrowserOpener {
public:
    explicit SystemBrowser(QWidget& owner) : owner_(owner) {}
    bool Open(const std::string& path) override;

private:
    QWidget& owner_;
};

/// The page printed to PDF by Qt's PDF writer (PrintPageToPdf), on the window's thread of `owner`.
report::PdfPrinter PdfPrinterOn(QWidget& owner);

}  // namespace quivo::ui
