// The main dialog's system menu: the about item, and the close command greyed.
#include "ui/win32/system_menu.h"

#include "platform/system_text/wide_text_win32.h"

namespace quivo::ui {

void AppendAboutItem(HWND window, std::string_view text)
{
    const HMENU menu = GetSystemMenu(window, FALSE);
    if (menu == nullptr || text.empty())
        return;
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, IDM_ABOUTBOX, platform::Utf16FromUtf8(text).value_or(L"").c_str());
}

void AppendPreviewItem(HWND window)
{
    if (const HMENU menu = GetSystemMenu(window, FALSE))
        AppendMenuW(menu, MF_STRING, IDM_PREVIEW, L"動作図...");
}

void AppendReportItem(HWND window)
{
    if (const HMENU menu = GetSystemMenu(window, FALSE))
        AppendMenuW(menu, MF_STRING, IDM_REPORT, L"報告書を作成...");
}

void AppendRecordItem(HWND window)
{
    if (const HMENU menu = GetSystemMenu(window, FALSE))
        AppendMenuW(menu, MF_STRING, IDM_RECORD, L"作業記録...");
}

void GreyCloseCommand(HWND window)
{
    if (const HMENU menu = GetSystemMenu(window, FALSE))
        EnableMenuItem(menu, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
}

}  // namespace quivo::ui
