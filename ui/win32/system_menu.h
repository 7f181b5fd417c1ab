// The main dialog's menus: its menu bar 「ツール」, and in its system menu the about, preview and
// report items and the close command greyed.
#pragma once

#include <windows.h>

#include <string_view>

#include "res/menu_commands.h"

namespace quivo::ui {

/// Appends a separator and the about item with `text` (string 101) to the window's system
/// menu; an empty text adds neither, and a window without a system menu is left alone.
void AppendAboutItem(HWND window, std::string_view text);

/// Appends the preview item "動作図..." to the window's system menu.
void AppendPreviewItem(HWND window);

/// Appends the report item "報告書を作成..." to the window's system menu.
void AppendReportItem(HWND window);

/// Gives the window the menu bar 「ツール」 with the items of res::kToolsMenu; their commands come
/// as WM_COMMAND from a menu (no control, notification 0).
void AddToolsMenuBar(HWND window);

/// Appends the record item "作業記録..." to the window's system menu.
void AppendRecordItem(HWND window);

/// Greys the close command, which also disables the caption's close box.
void GreyCloseCommand(HWND window);

}  // namespace quivo::ui
