// The preview window.
#include "ui/win32/preview_window.h"

#include <commdlg.h>

#include <algorithm>

#include "platform/system_text/wide_text_win32.h"
#include "ui/win32/owned_window.h"
#include "ui/win32/preview_picture_view.h"
#include "ui/win32/window_class.h"

namespace quivo::ui {
namespace {

constexpr const wchar_t* kWindowClass = L"QuivoPreviewWindow";
constexpr UINT_PTR kPanelTimer = 1;
// The panel is looked at this often: changes made by code send no notification.
constexpr UINT kPanelCheckMilliseconds = 300;
constexpr int kCoursesId = 100;
constexpr int kOpenRecordId = 101;
constexpr int kGap = 8;
constexpr int kSideWidth = 210;
constexpr int kPictureLeft = kGap + kSideWidth + kGap;
// The picture beside the list, and enough of it below to read; the work area bounds both (a
// 1366 × 768 laptop).
constexpr SIZE kWishedSize{1270, 900};
// Long enough for the names of three files in one folder, as the shell hands them back.
constexpr std::size_t kChosenNamesLimit = 32768;

// The files the open dialog hands back: one path, or a folder and the names in it, each ended
// by a null and the whole by a second one.
std::vector<std::string> ChosenPaths(const std::vector<wchar_t>& names)
{
    std::vector<std::wstring> parts;
    for (const wchar_t* part = names.data(); *part != L'\0'; part += parts.back().size() + 1)
        parts.emplace_back(part);
    std::vector<std::string> paths;
    if (parts.size() == 1)
        paths.push_back(platform::Utf8FromUtf16(parts[0]));
    for (std::size_t i = 1; i < parts.size(); ++i)
        paths.push_back(platform::Utf8FromUtf16(parts[0] + L"\\" + parts[i]));
    return paths;
}

}  // namespace

CPreviewWindow* CPreviewWindow::Of(HWND owner)
{
    return static_cast<CPreviewWindow*>(OwnedWindowObject(kWindowClass, owner));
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
    m_window = CreateOwnedWindow(owner, kWindowClass, &ObjectWindowProcedure<CPreviewWindow>, L"動作図", kWishedSize, this);
    CreateChild(m_window, L"STATIC", L"揺れ (震度の推移)", 0, {kGap, kGap, kGap + kSideWidth, 26}, -1);
    m_courses = CreateChild(m_window, L"LISTBOX", L"", WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY,
                            {kGap, 28, kGap + kSideWidth, 228}, kCoursesId);
    for (std::size_t i = 0; i < m_list.Size(); ++i)
        SendMessageW(m_courses, LB_ADDSTRING, 0,
                     reinterpret_cast<LPARAM>(platform::Utf16FromUtf8(m_list.Label(i)).value_or(L"").c_str()));
    SendMessageW(m_courses, LB_SETCURSEL, 0, 0);
    m_openRecord = CreateChild(m_window, L"BUTTON", L"記録を開く...", WS_TABSTOP | BS_PUSHBUTTON,
                               {kGap, 236, kGap + kSideWidth, 262}, kOpenRecordId);
    m_recordFault = CreateChild(m_window, L"STATIC", L"", 0, {kGap, 270, kGap + kSideWidth, 470}, -1);
    m_picture = CreatePreviewPictureView(m_window);
    PlacePicture();
    Refresh();
    SetTimer(m_window, kPanelTimer, kPanelCheckMilliseconds, nullptr);
    ShowWindow(m_window, SW_SHOWNORMAL);
}

void CPreviewWindow::PlacePicture()
{
    RECT client{};
    GetClientRect(m_window, &client);
    MoveWindow(m_picture, kPictureLeft, kGap, std::max<int>(client.right - kPictureLeft - kGap, 0),
               std::max<int>(client.bottom - 2 * kGap, 0), TRUE);
}

void CPreviewWindow::Refresh()
{
    const settings::SettingsValues values = m_settings();
    const int course = std::max(0, static_cast<int>(SendMessageW(m_courses, LB_GETCURSEL, 0, 0)));
    if (values == m_values && course == m_course)
        return;
    m_values = values;
    m_course = course;
    m_shown = preview::PreviewOfValues(values, m_list.At(static_cast<std::size_t>(course)));
    ShowInPictureView(m_picture, m_shown);
}

bool CPreviewWindow::OpenRecord(const std::vector<std::string>& paths)
{
    std::string fault;
    const std::optional<std::size_t> index = m_list.OpenRecord(paths, fault);
    m_recordFaultText = index ? std::string() : "記録を開けません: " + fault;
    SetWindowTextW(m_recordFault, platform::Utf16FromUtf8(m_recordFaultText).value_or(L"").c_str());
    if (!index)
        return false;
    const auto row = static_cast<WPARAM>(*index);
    const std::wstring label = platform::Utf16FromUtf8(m_list.Label(*index)).value_or(L"");
    if (row < static_cast<WPARAM>(SendMessageW(m_courses, LB_GETCOUNT, 0, 0)))
        SendMessageW(m_courses, LB_DELETESTRING, row, 0);
    SendMessageW(m_courses, LB_INSERTSTRING, row, reinterpret_cast<LPARAM>(label.c_str()));
    SendMessageW(m_courses, LB_SETCURSEL, row, 0);
    m_course = -1;  // the same row may hold the record read anew
    Refresh();
    return true;
}

void CPreviewWindow::ChooseRecord()
{
    std::vector<wchar_t> names(kChosenNamesLimit, L'\0');
    // Pairs of shown name and pattern, each ended by a null, the whole by a second one.
    static constexpr wchar_t kFilter[] =
        L"強震記録 (*.csv;*.NS;*.EW;*.UD;*.NS2;*.EW2;*.UD2)\0*.csv;*.NS;*.EW;*.UD;*.NS2;*.EW2;*.UD2\0"
        L"すべてのファイル (*.*)\0*.*\0";
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = m_window;
    dialog.lpstrFilter = kFilter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = names.data();
    dialog.nMaxFile = static_cast<DWORD>(names.size());
    dialog.lpstrTitle = L"記録を開く";
    dialog.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_EXPLORER | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST |
                   OFN_PATHMUSTEXIST;
    if (GetOpenFileNameW(&dialog))
        OpenRecord(ChosenPaths(names));
}

LRESULT CPreviewWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) == kCoursesId && HIWORD(wParam) == LBN_SELCHANGE)
            Refresh();
        else if (LOWORD(wParam) == kOpenRecordId && HIWORD(wParam) == BN_CLICKED)
            ChooseRecord();
        return 0;
    case WM_TIMER:
        if (wParam == kPanelTimer)
            Refresh();
        return 0;
    case WM_SIZE:
        if (m_picture != nullptr)
            PlacePicture();
        return 0;
    case WM_DESTROY:
        KillTimer(m_window, kPanelTimer);
        return 0;
    default:
        return DefWindowProcW(m_window, message, wParam, lParam);
    }
}

void PreviewWindowOpener::Open(operations::SettingsSource settings)
{
    CPreviewWindow::Show(owner_.GetSafeHwnd(), std::move(settings));
}

}  // namespace quivo::ui
