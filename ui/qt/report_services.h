// What the report job asks of the Qt front-end: the texts dialog, the system's browser and
// the page printed to PDF.
#pragma once

#include <QWidget>

#include "operations/browser_opener.h"
#include "operations/page_printer.h"
#include "operations/report_form.h"

namespace quivo::ui {

/// Template 133 over one window, modal. UI thread only.
class DialogReportTexts final : public operations::ReportTextsDialog {
public:
    explicit DialogReportTexts(QWidget& owner) : owner_(owner) {}
    std::optional<operations::ReportTexts> Ask(const operations::ReportTexts& filled) override;

private:
    QWidget& owner_;
};

/// The desktop's handler of local files. UI thread only.
class SystemBrowser final : public operations::BrowserOpener {
public:
    bool Open(const std::string& path) override;
};

/// The page printed to PDF by Qt's PDF writer (PrintPageToPdf). UI thread only.
class QtPagePrinter final : public operations::PagePrinter {
public:
    std::optional<std::string> PrintPdf(const std::string& html) override;
};

}  // namespace quivo::ui
