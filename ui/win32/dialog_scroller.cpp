// Lets the user reach all of a dialog that the screen's work area cannot hold.
#include "ui/win32/dialog_scroller.h"

#include <algorithm>

#include "panel/dialog_fit.h"

namespace quivo::ui {
namespace {

// The width and height that the frame, caption and menu bar add around the client area, at the
// dialog's DPI, measured by growing an empty rectangle.
SIZE Decorations(HWND dialog)
{
    // The scroll bar bits are dropped so that the frame comes out the same whether or not an
    // earlier fit showed bars.
    const auto style = static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE)) & ~(WS_VSCROLL | WS_HSCROLL);
    const auto exStyle = static_cast<DWORD>(GetWindowLongW(dialog, GWL_EXSTYLE));
    RECT frame{};
    // The menu bar is part of the frame: the template's client area stays whole below it.
    AdjustWindowRectExForDpi(&frame, style, GetMenu(dialog) != nullptr, exStyle, GetDpiForWindow(dialog));
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// Uses the monitor nearest the dialog, so a monitor is found even when the dialog lies off every
// screen.
RECT WorkArea(HWND dialog)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

// The range runs from 0 to content - 1 with a page of `visible`, so the last position is content -
// visible. For example, content 900 and visible 600 give positions 0 to 300. A hidden bar gets a
// zero range and page.
void SetRange(HWND dialog, int bar, bool shown, int content, int visible)
{
    ShowScrollBar(dialog, bar, shown);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMax = shown ? content - 1 : 0;
    info.nPage = shown ? static_cast<UINT>(visible) : 0;
    SetScrollInfo(dialog, bar, &info, TRUE);
}

int Position(HWND dialog, int bar)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    // 0 when the bar has no scroll information.
    return GetScrollInfo(dialog, bar, &info) ? info.nPos : 0;
}

// Where a scroll bar request leads, before it is limited to the range.
int Requested(HWND dialog, int bar, WORD request)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(dialog, bar, &info);
    // A line is a twentieth of the page and at least 1 pixel: a page of 600 steps by 30, and a
    // page of 10 steps by 1.
    const int line = std::max(static_cast<int>(info.nPage) / 20, 1);
    switch (request) {
    case SB_LINEUP:
        return info.nPos - line;
    case SB_LINEDOWN:
        return info.nPos + line;
    case SB_PAGEUP:
        return info.nPos - static_cast<int>(info.nPage);
    case SB_PAGEDOWN:
        return info.nPos + static_cast<int>(info.nPage);
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // While the thumb is dragged, nPos has not moved yet; nTrackPos holds where the thumb is.
        return info.nTrackPos;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        // ScrollTo clamps this down to the last position that still fills a page.
        return info.nMax;
    default:
        return info.nPos;
    }
}

void ScrollTo(HWND dialog, int bar, int position)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    if (!GetScrollInfo(dialog, bar, &info))
        return;
    // With nMax 899 and nPage 600, the last position is 300.
    const int last = std::max(info.nMax - static_cast<int>(info.nPage) + 1, 0);
    const int target = std::clamp(position, 0, last);
    const int moved = target - info.nPos;
    if (moved == 0)
        return;
    info.fMask = SIF_POS;
    info.nPos = target;
    SetScrollInfo(dialog, bar, &info, TRUE);
    // The contents move opposite to the position: moving 30 down shifts the children up by 30. The
    // strip that is uncovered is erased and repainted.
    ScrollWindowEx(dialog, bar == SB_HORZ ? -moved : 0, bar == SB_VERT ? -moved : 0, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

}  // namespace

void FitToWorkArea(HWND dialog, int width, int height)
{
    // Going back to the origin first means the controls sit where the template puts them before
    // SetRange resets the positions.
    ScrollHome(dialog);
    RECT content{0, 0, width, height};
    MapDialogRect(dialog, &content);
    const RECT work = WorkArea(dialog);
    const SIZE frame = Decorations(dialog);
    const int bar = GetSystemMetricsForDpi(SM_CXVSCROLL, GetDpiForWindow(dialog));
    // The room given to FitDialog is the work area less the frame. The same thickness stands for
    // both bars.
    const panel::DialogFit fit = panel::FitDialog(
        {content.right, content.bottom}, {work.right - work.left - frame.cx, work.bottom - work.top - frame.cy}, bar);

    // Each bar takes the other direction's room from what shows.
    const int visibleWidth = fit.client.width - (fit.verticalBar ? bar : 0);
    const int visibleHeight = fit.client.height - (fit.horizontalBar ? bar : 0);
    SetRange(dialog, SB_HORZ, fit.horizontalBar, content.right, visibleWidth);
    SetRange(dialog, SB_VERT, fit.verticalBar, content.bottom, visibleHeight);

    RECT place{};
    GetWindowRect(dialog, &place);
    const int windowWidth = fit.client.width + frame.cx;
    const int windowHeight = fit.client.height + frame.cy;
    // Keeps the window inside the work area. When the window is wider than the area, the max pins
    // it to the left edge: a 1400-pixel window in a work area 1366 wide goes to work.left.
    const int x = std::clamp<int>(place.left, work.left, std::max<int>(work.right - windowWidth, work.left));
    const int y = std::clamp<int>(place.top, work.top, std::max<int>(work.bottom - windowHeight, work.top));
    SetWindowPos(dialog, nullptr, x, y, windowWidth, windowHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool OnScrollMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_VSCROLL:
    case WM_HSCROLL:
        if (lParam != 0)
            return false;  // a control's own bar, a spin's arrows
        ScrollTo(dialog, message == WM_VSCROLL ? SB_VERT : SB_HORZ,
                 Requested(dialog, message == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(wParam)));
        return true;
    case WM_MOUSEWHEEL: {
        // Without a vertical bar, the wheel is left to the dialog.
        if ((GetWindowLongW(dialog, GWL_STYLE) & WS_VSCROLL) == 0)
            return false;
        // The integer division drops wheel deltas smaller than WHEEL_DELTA. Each notch moves a
        // tenth of the client height: one notch away from the user, in a 500-pixel view, moves the
        // position by -50.
        const int notches = GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA;
        RECT client{};
        GetClientRect(dialog, &client);
        ScrollTo(dialog, SB_VERT, Position(dialog, SB_VERT) - notches * std::max<int>(client.bottom / 10, 1));
        return true;
    }
    default:
        return false;
    }
}

void ScrollIntoView(HWND dialog, HWND control)
{
    if (control == nullptr || !IsChild(dialog, control))
        return;
    RECT place{};
    GetWindowRect(control, &place);
    // The control's rectangle in client coordinates already reflects the current scroll, so
    // `needed` is a change relative to Position.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
    RECT client{};
    GetClientRect(dialog, &client);
    // How far the view must move for the control to show, its far edge first, then its near
    // one, which wins when the control is larger than the view.
    const auto needed = [](LONG nearEdge, LONG farEdge, LONG size) {
        // For a view 500 high, a control at 480–520 needs a move of 20. One at 100–700 would need
        // 200, but its top would then leave the view, so the move is 100, which aligns its top.
        LONG move = farEdge > size ? farEdge - size : 0;
        return nearEdge - move < 0 ? nearEdge : move;
    };
    ScrollTo(dialog, SB_VERT, Position(dialog, SB_VERT) + needed(place.top, place.bottom, client.bottom));
    ScrollTo(dialog, SB_HORZ, Position(dialog, SB_HORZ) + needed(place.left, place.right, client.right));
}

void ScrollHome(HWND dialog)
{
    // Both bars go to 0, undoing any offset of the children.
    ScrollTo(dialog, SB_HORZ, 0);
    ScrollTo(dialog, SB_VERT, 0);
}

}  // namespace quivo::ui
