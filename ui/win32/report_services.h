// What the report job asks of the Win32 front-end: the texts dialog and the system's browser.
#pragma once

#include <windows.h>

#include "report/report_job.h"
#include "ui/win32/operation_runner.h"

namespace quivo::ui {

/// Template 133 modal over `owner`. The job asks from the operation's thread; the runner
/// carries the dialog to the owner's thread.
class DialogReportTexts final : public report::ReportTextsDialog {
public:
    DialogReportTexts(HWND owner, const OperationRunner& runner) : owner_(owner), runner_(runner) {}
    std::optional<report::ReportTexts> Ask() override;

private:
    HWND owner_;
    const OperationRunner& runner_;
};

/// The shell's "open" of the file, as a file: the handler of .html, the browser.
class SystemBrowser final : public report::BrowserOpener {
public:
    explicit SystemBrowser(const OperationRunner& runner) : runner_(runner) {}
    bool Open(const std::string& path) override;

private:
    const OperationRunner& runner_;
};

}  // namespace quivo::ui
