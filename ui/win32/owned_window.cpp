// What the program's windows beside the dialog share.
#include "ui/win32/owned_window.h"

#include <algorithm>

namespace quivo::ui {

// Walks the top-level windows of the class one by one and returns the user data of the first one
// `owner` owns. That value is zero before WM_NCCREATE stores the object and after WM_NCDESTROY
// clears it.
void* OwnedWindowObject(const wchar_t* windowClass, HWND owner)
{
    for (HWND window = FindWindowExW(nullptr, nullptr, windowClass, nullptr); window != nullptr;
         window = FindWindowExW(nullptr, window, windowClass, nullptr))
        if (GetWindow(window, GW_OWNER) == owner)
            return reinterpret_cast<void*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return nullptr;
}

RECT WorkAreaOf(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // MONITOR_DEFAULTTONEAREST gives a work area even for a window that lies on no screen.
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

HWND CreateOwnedWindow(HWND owner, const wchar_t* windowClass, WNDPROC procedure, const wchar_t* caption,
                       SIZE wished, void* object)
{
    RegisterWindowClass(windowClass, procedure, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    const RECT work = WorkAreaOf(owner);
    // Each side is clamped to the work area, then centred. For example, 1270 × 900 wished in a
    // 1366 × 728 area gives 1270 × 728, placed 48 pixels from the left and flush with the top.
    const int width = std::min<int>(wished.cx, work.right - work.left);
    const int height = std::min<int>(wished.cy, work.bottom - work.top);
    return CreateWindowExW(0, windowClass, caption, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                           work.left + (work.right - work.left - width) / 2,
                           work.top + (work.bottom - work.top - height) / 2, width, height, owner, nullptr,
                           GetModuleHandleW(nullptr), object);
}

}  // namespace quivo::ui
