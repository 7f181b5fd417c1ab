// The window classes of the program's own windows (the preview window and its picture, the job's
// checklist), and the child controls made in them.
#pragma once

#include <windows.h>

namespace quivo::ui {

/// Registers the class `name` of this module with `procedure`, the arrow cursor and
/// `background`, unless it is registered already.
void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background);

/// A visible child control of `parent` of the class `windowClass`, with `id`, at `place` (client
/// pixels), in the system's GUI font.
HWND CreateChild(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, RECT place, int id);

}  // namespace quivo::ui
