// Reading a window's text, and what a one-line control shows of a text the core keeps.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace quivo::ui {

/// The window's text (WM_GETTEXT), whatever its length.
std::wstring WindowText(HWND window);

/// The text of a drop-down list's entry (CB_GETLBTEXT), empty for a position it lacks.
std::wstring ComboEntryText(HWND list, int position);

/// `text` without its line breaks, which a one-line control would draw as stray glyphs
/// ("4.5\n" shows as 4.5), in UTF-16.
std::wstring ShownText(std::string_view text);

}  // namespace quivo::ui
