// What the program's windows beside the dialog share.
#include "ui/win32/owned_window.h"

namespace quivo::ui {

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
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

}  // namespace quivo::ui
