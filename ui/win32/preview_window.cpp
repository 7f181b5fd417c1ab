// The preview window.
#include "ui/win32/preview_window.h"

#include "platform/system_text/wide_text_win32.h"
#include "ui/win32/preview_painter.h"

namespace quivo::ui {
namespace {

constexpr const wchar_t* kWindowClass = L"QuivoPreviewWindow";
constexpr UINT_PTR kPanelTimer = 1;
// The panel is looked at this often: changes made by code send no notification.
constexpr UINT kPanelCheckMilliseconds = 300;
constexpr int kCoursesId = 100;
constexpr int kPictureLeft = 200;
constexpr int kPictureTop = 8;

void RegisterWindowClass(WNDPROC procedure)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (GetClassInfoExW(GetModuleHandleW(nullptr), kWindowClass, &windowClass))
        return;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);
}

HWND CreateChild(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, RECT place, int id)
{
    const HWND child =
        CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                        place.right - place.left, place.bottom - place.top, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), TRUE);
    return child;
}

}  // namespace

CPreviewWindow* CPreviewWindow::Of(HWND owner)
{
    for (HWND window = FindWindowExW(nullptr, nullptr, kWindowClass, nullptr); window != nullptr;
         window = FindWindowExW(nullptr, window, kWindowClass, nullptr))
        if (GetWindow(window, GW_OWNER) == owner)
            return reinterpret_cast<CPreviewWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return nullptr;
}

CPreviewWindow& CPreviewWindow::Show(HWND owner, operations::SettingsSource settings)
{
    if (CPreviewWindow* open = Of(owner)) {
        ShowWindow(open->m_window, SW_SHOWNORMAL);
        SetForegroundWindow(open->m_window);
        return *open;
    }
    // The window deletes its object when it is destroyed, with its owner at the latest.
    return *new CPreviewWindow(owner, std::move(settings));
}

CPreviewWindow::CPreviewWindow(HWND owner, operations::SettingsSource settings) : m_settings(std::move(settings))
{
    RegisterWindowClass(&CPreviewWindow::Procedure);
    m_window = CreateWindowExW(0, kWindowClass, L"動作図", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 1360, 880,
                               owner, nullptr, GetModuleHandleW(nullptr), this);
    CreateChild(m_window, L"STATIC", L"時刻歴", 0, {8, 8, 188, 26}, -1);
    m_courses =
        CreateChild(m_window, L"LISTBOX", L"", WS_BORDER | WS_VSCROLL | LBS_NOTIFY, {8, 28, 188, 228}, kCoursesId);
    for (const preview::IntensityCourse& course : preview::BuiltInCourses())
        SendMessageW(m_courses, LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(platform::Utf16FromUtf8(course.name).value_or(L"").c_str()));
    SendMessageW(m_courses, LB_SETCURSEL, 0, 0);
    Refresh();
    SetTimer(m_window, kPanelTimer, kPanelCheckMilliseconds, nullptr);
    ShowWindow(m_window, SW_SHOWNORMAL);
}

void CPreviewWindow::Refresh()
{
    const settings::SettingsValues values = m_settings();
    const int course = std::max(0, static_cast<int>(SendMessageW(m_courses, LB_GETCURSEL, 0, 0)));
    if (values == m_values && course == m_course)
        return;
    m_values = values;
    m_course = course;
    m_shown = preview::PreviewOfValues(values, preview::BuiltInCourses().at(static_cast<std::size_t>(course)));
    InvalidateRect(m_window, nullptr, TRUE);
}

LRESULT CALLBACK CPreviewWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* self = static_cast<CPreviewWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<CPreviewWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        delete self;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->OnMessage(message, wParam, lParam);
}

LRESULT CPreviewWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == kCoursesId && HIWORD(wParam) == LBN_SELCHANGE)
            Refresh();
        return 0;
    case WM_TIMER:
        if (wParam == kPanelTimer)
            Refresh();
        return 0;
    case WM_PAINT:
        OnPaint();
        return 0;
    case WM_DESTROY:
        KillTimer(m_window, kPanelTimer);
        return 0;
    default:
        return DefWindowProcW(m_window, message, wParam, lParam);
    }
}

void CPreviewWindow::OnPaint()
{
    PAINTSTRUCT paint;
    const HDC context = BeginPaint(m_window, &paint);
    if (m_shown.fault.empty()) {
        PaintPicture(context, m_shown.picture, kPictureLeft, kPictureTop);
    } else {
        const std::wstring fault = platform::Utf16FromUtf8(m_shown.fault).value_or(L"");
        TextOutW(context, kPictureLeft, kPictureTop + 12, fault.c_str(), static_cast<int>(fault.size()));
    }
    EndPaint(m_window, &paint);
}

void PreviewWindowOpener::Open(operations::SettingsSource settings)
{
    CPreviewWindow::Show(owner_.GetSafeHwnd(), std::move(settings));
}

}  // namespace quivo::ui
