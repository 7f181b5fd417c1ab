// What the report job asks of the Win32 front-end: the texts dialog and the system's browser.
#include "ui/win32/report_services.h"

#include <shellapi.h>

#include "platform/system_text/wide_text_win32.h"
#include "ui/win32/report_texts_dlg.h"

namespace quivo::ui {

std::optional<operations::ReportTexts> DialogReportTexts::Ask(const operations::ReportTexts& filled)
{
    CReportTextsDlg dialog(filled);
    if (dialog.DoModal(owner_.GetSafeHwnd()) != IDOK)
        return std::nullopt;
    return dialog.Texts();
}

bool SystemBrowser::Open(const std::string& path)
{
    // The shell answers with a number above 32 when it started the file's handler.
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
        nullptr, L"open", platform::Utf16FromUtf8(path).value_or(L"").c_str(), nullptr, nullptr, SW_SHOWNORMAL));
    return result > 32;
}

}  // namespace quivo::ui
