// The window classes of the program's own windows (the preview window and its picture).
#pragma once

#include <windows.h>

namespace quivo::ui {

/// Registers the class `name` of this module with `procedure`, the arrow cursor and
/// `background`, unless it is registered already.
void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background);

}  // namespace quivo::ui
