// The job's checklist window 「作業の状況」.
#include "ui/win32/job_checklist_window.h"

#include "panel/window_beside.h"
#include "platform/system_text/wide_text_win32.h"
#include "ui/win32/window_class.h"

namespace quivo::ui {
namespace {

constexpr const wchar_t* kWindowClass = L"QuivoJobChecklist";
constexpr int kStepsId = 100;
constexpr int kEndId = 101;
constexpr int kGap = 8;
// The client area's size in pixels. The controls below are laid out within it by kGap margins.
constexpr SIZE kClientSize{320, 440};
constexpr int kTitleHeight = 64;
constexpr SIZE kButtonSize{110, 26};

std::wstring Wide(const std::string& text)
{
    return platform::Utf16FromUtf8(text).value_or(L"");
}

}  // namespace

CJobChecklistWindow::CJobChecklistWindow(HWND owner, std::function<void()> endJob)
    : m_owner(owner), m_endJob(std::move(endJob))
{
    // The background is the system colour index plus one, passed as a brush, as window classes
    // accept.
    RegisterWindowClass(kWindowClass, &CJobChecklistWindow::Procedure, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
    RECT frame{0, 0, kClientSize.cx, kClientSize.cy};
    // The window size is taken from the wanted client size, for this style with no menu.
    AdjustWindowRectEx(&frame, kStyle, FALSE, WS_EX_TOOLWINDOW);
    // `this` goes in as the creation parameter. Procedure binds it at WM_NCCREATE and sets
    // m_window before CreateWindowExW returns.
    m_window = CreateWindowExW(WS_EX_TOOLWINDOW, kWindowClass, L"作業の状況", kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                               frame.right - frame.left, frame.bottom - frame.top, owner, nullptr,
                               GetModuleHandleW(nullptr), this);
    const int right = kClientSize.cx - kGap;
    m_title =
        CreateChild(m_window, L"STATIC", L"", SS_LEFT | SS_NOPREFIX, {kGap, kGap, right, kGap + kTitleHeight}, -1);
    // The list fills the space between the title and the button row, with a gap on each side.
    const int listTop = 2 * kGap + kTitleHeight;
    const int buttonTop = kClientSize.cy - kGap - kButtonSize.cy;
    m_steps = CreateChild(m_window, L"LISTBOX", L"", WS_BORDER | WS_VSCROLL | LBS_NOSEL | LBS_USETABSTOPS,
                          {kGap, listTop, right, buttonTop - kGap}, kStepsId);
    // The state stands in a column of its own, after the longest step's name.
    const int stop = 120;  // dialog template units of the list's font
    // A single tab stop, so every line's state lines up in one column.
    SendMessageW(m_steps, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
    m_end = CreateChild(m_window, L"BUTTON", L"作業を終了", WS_TABSTOP | BS_PUSHBUTTON,
                        {right - kButtonSize.cx, buttonTop, right, buttonTop + kButtonSize.cy}, kEndId);
}

CJobChecklistWindow::~CJobChecklistWindow()
{
    if (m_window != nullptr)
        DestroyWindow(m_window);
}

void CJobChecklistWindow::ShowStatus(const operations::JobStatus& status)
{
    SetWindowTextW(m_title, Wide(status.title).c_str());
    // Redrawing is held off while the list is emptied and refilled. The InvalidateRect after it
    // repaints the list once.
    SendMessageW(m_steps, WM_SETREDRAW, FALSE, 0);
    SendMessageW(m_steps, LB_RESETCONTENT, 0, 0);
    // A step not done stays marked: 「未」 stands where a time would.
    for (const operations::ChecklistLine& line : status.lines)
        SendMessageW(m_steps, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(line.step + "\t" + line.state).c_str()));
    SendMessageW(m_steps, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(m_steps, nullptr, TRUE);
    // The end button can be pressed only while the status says the job is open.
    EnableWindow(m_end, status.open);
}

void CJobChecklistWindow::BringForward()
{
    // The window is placed only when it is hidden, so a shown window stays where the user moved
    // it.
    if (!IsWindowVisible(m_window))
        PlaceBesideOwner();
    ShowWindow(m_window, SW_SHOWNORMAL);
    SetForegroundWindow(m_window);
}

void CJobChecklistWindow::PlaceBesideOwner()
{
    RECT owner{};
    GetWindowRect(m_owner, &owner);
    RECT own{};
    GetWindowRect(m_window, &own);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // Uses the work area of the owner's monitor, so the window lands on the same screen as the
    // main dialog.
    GetMonitorInfoW(MonitorFromWindow(m_owner, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const panel::ScreenPoint place =
        panel::PlaceBeside({owner.left, owner.top, owner.right, owner.bottom}, own.right - own.left,
                           own.bottom - own.top, {work.left, work.top, work.right, work.bottom});
    // Only the position changes; the size stays the one set at creation.
    SetWindowPos(m_window, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK CJobChecklistWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<CJobChecklistWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<CJobChecklistWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that arrive before WM_NCCREATE, or after WM_NCDESTROY, find no object and go to the
    // default procedure.
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        // Destroyed with its owner: the object, the owner's, stays and knows the window gone.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        // Clearing m_window keeps the destructor from destroying a window that is already gone.
        self->m_window = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->OnMessage(message, wParam, lParam);
}

LRESULT CJobChecklistWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // Only a click on the end button runs the callback; other commands are swallowed.
        if (LOWORD(wParam) == kEndId && HIWORD(wParam) == BN_CLICKED)
            m_endJob();
        return 0;
    case WM_CLOSE:
        // Hiding instead of passing WM_CLOSE on keeps the window, whose default handling would
        // destroy it.
        ShowWindow(m_window, SW_HIDE);
        return 0;
    default:
        return DefWindowProcW(m_window, message, wParam, lParam);
    }
}

}  // namespace quivo::ui
