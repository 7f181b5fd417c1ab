// What the program's windows beside the dialog (the preview and record windows) share: the
// window found by its owner, its object kept with its window, its children and its place.
#pragma once

#include <windows.h>

#include "ui/win32/window_class.h"

namespace quivo::ui {

/// The object of the window of class `windowClass` that `owner` owns, as ObjectWindowProcedure
/// keeps it; null when there is none.
void* OwnedWindowObject(const wchar_t* windowClass, HWND owner);

/// The work area of the screen that holds the most of `window`.
RECT WorkAreaOf(HWND window);

/// A window of class `windowClass` (registered with `procedure` on the first call) owned by
/// `owner`, titled `caption`, `wished` in size but never larger than the work area of the
/// owner's screen, centred in it; `object` is its creation parameter.
HWND CreateOwnedWindow(HWND owner, const wchar_t* windowClass, WNDPROC procedure, const wchar_t* caption,
                       SIZE wished, void* object);

/// The procedure of a window whose object `Window` is handed to CreateWindowExW as its creation
/// parameter: the object is kept with the window, given its handle (m_window) at once, sent
/// every message through OnMessage, and deleted when the window is destroyed. `Window` makes it
/// a friend.
template <class Window>
LRESULT CALLBACK ObjectWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete self;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->OnMessage(message, wParam, lParam);
}

}  // namespace quivo::ui
