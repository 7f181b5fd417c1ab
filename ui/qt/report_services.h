// What the report job asks of the Qt front-end: the texts dialog and the system's browser.
#pragma once

#include <QWidget>

#include "operations/browser_opener.h"
#include "operations/report_form.h"

namespace quivo::ui {

/// Template 133 over one window, modal. UI thread only.
class DialogReportTexts final : public operations::ReportTextsDialog {
public:
    explicit DialogReportTexts(QWidget& owner) : owner_(owner) {}
    std::optional<operations::ReportTexts> Ask() override;

private:
    QWidget& owner_;
};

/// The desktop's handler of local files. UI thread only.
class SystemBrowser final : public operations::BrowserOpener {
public:
    bool Open(const std::string& path) override;
};

}  // namespace quivo::ui
