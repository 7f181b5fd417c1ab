// What the report job asks of the Win32 front-end: the texts dialog and the system's browser.
#pragma once

#include <windows.h>

#include "operations/browser_opener.h"
#include "operations/report_form.h"
#include "ui/win32/template_dialog.h"

namespace quivo::ui {

/// Template 133 modal over one window. UI thread only.
class DialogReportTexts final : public operations::ReportTextsDialog {
public:
    /// The owner's window is taken at each question, so that the form can be made before it.
    explicit DialogReportTexts(const TemplateDialog& owner) : owner_(owner) {}
    std::optional<operations::ReportTexts> Ask(const operations::ReportTexts& filled) override;

private:
    const TemplateDialog& owner_;
};

/// The shell's "open" of the file, as a file: the handler of .html, the browser. UI thread only.
class SystemBrowser final : public operations::BrowserOpener {
public:
    bool Open(const std::string& path) override;
};

}  // namespace quivo::ui
