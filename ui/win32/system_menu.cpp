// The main dialog's menus: its menu bar, and its system menu's items.
#include "ui/win32/system_menu.h"

#include "platform/system_text/wide_text_win32.h"

namespace quivo::ui {

void AppendAboutItem(HWND window, std::string_view text)
{
    const HMENU menu = GetSystemMenu(window, FALSE);
    if (menu == nullptr || text.empty())
        return;
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, res::IDM_ABOUTBOX, platform::Utf16FromUtf8(text).value_or(L"").c_str());
}

void AppendPreviewItem(HWND window)
{
    if (const HMENU menu = GetSystemMenu(window, FALSE))
        AppendMenuW(menu, MF_STRING, res::IDM_PREVIEW, L"動作図...");
}

void AppendReportItem(HWND window)
{
    if (const HMENU menu = GetSystemMenu(window, FALSE))
        AppendMenuW(menu, MF_STRING, res::IDM_REPORT, L"報告書を作成...");
}

void AddToolsMenuBar(HWND window)
{
    const HMENU tools = CreatePopupMenu();
    for (const res::MenuItem& item : res::kToolsMenu)
        AppendMenuW(tools, MF_STRING, item.command, platform::Utf16FromUtf8(item.text).value_or(L"").c_str());
    const HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(tools),
                platform::Utf16FromUtf8(res::kToolsMenuTitle).value_or(L"").c_str());
    // The window destroys its menu bar, and the bar its menu, when it goes.
    SetMenu(window, bar);
}

void AppendRecordItem(HWND window)
{
    if (const HMENU menu = GetSystemMenu(window, FALSE))
        AppendMenuW(menu, MF_STRING, res::IDM_RECORD, L"作業記録...");
}

void GreyCloseCommand(HWND window)
{
    if (const HMENU menu = GetSystemMenu(window, FALSE))
        EnableMenuItem(menu, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
}

}  // namespace quivo::ui
