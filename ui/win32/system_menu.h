// The main dialog's system menu: the about item, and the close command greyed.
#pragma once

#include <windows.h>

#include <string_view>

namespace quivo::ui {

/// The command of the about item; the system keeps the low four bits of commands for itself.
inline constexpr UINT IDM_ABOUTBOX = 0x0010;
/// The command of the preview item "動作図...".
inline constexpr UINT IDM_PREVIEW = 0x0020;
/// The command of the report item "報告書を作成...".
inline constexpr UINT IDM_REPORT = 0x0030;
/// The command of the record item "作業記録...".
inline constexpr UINT IDM_RECORD = 0x0040;

/// Appends a separator and the about item with `text` (string 101) to the window's system
/// menu; an empty text adds neither, and a window without a system menu is left alone.
void AppendAboutItem(HWND window, std::string_view text);

/// Appends the preview item "動作図..." to the window's system menu.
void AppendPreviewItem(HWND window);

/// Appends the report item "報告書を作成..." to the window's system menu.
void AppendReportItem(HWND window);

/// Appends the record item "作業記録..." to the window's system menu.
void AppendRecordItem(HWND window);

/// Greys the close command, which also disables the caption's close box.
void GreyCloseCommand(HWND window);

}  // namespace quivo::ui
