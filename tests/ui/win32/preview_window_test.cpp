// The preview window "動作図" over the real dialog: opened from the system menu, drawn from
// the panel's values, redrawn when the panel (also by code) or the course changes.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "platform/system_text/wide_text_win32.h"
#include "tests/ui/win32/main_dialog_fixture.h"
#include "ui/win32/preview_window.h"
#include "ui/win32/system_menu.h"
#include "ui/win32/window_text.h"

namespace quivo::ui {
namespace {

using namespace std::chrono_literals;
using res::ControlId;
using testing::OpenMainDialog;
using testing::PumpMessages;

bool Shows(const CPreviewWindow& window, const std::string& part)
{
    const auto& texts = window.Shown().picture.texts;
    return std::any_of(texts.begin(), texts.end(),
                       [&](const preview::Text& text) { return text.text.find(part) != std::string::npos; });
}

// Runs the window's messages until `shown` holds or a generous limit passes.
template <class Condition>
bool PumpUntil(Condition shown)
{
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!shown() && std::chrono::steady_clock::now() < deadline) {
        PumpMessages();
        Sleep(20);
    }
    return shown();
}

HWND OpenFromTheMenu(HWND dialog)
{
    SendMessageW(dialog, WM_SYSCOMMAND, res::IDM_PREVIEW, 0);
    PumpMessages();
    return FindWindowExW(nullptr, nullptr, L"QuivoPreviewWindow", nullptr);
}

CPreviewWindow& WindowOf(HWND window)
{
    return *reinterpret_cast<CPreviewWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

TEST(Win32PreviewWindow, OpensOnceFromTheMenuAndFollowsThePanel)
{
    const auto dialog = OpenMainDialog();
    const HWND opened = OpenFromTheMenu(dialog->GetSafeHwnd());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(GetWindow(opened, GW_OWNER), dialog->GetSafeHwnd());
    EXPECT_EQ(OpenFromTheMenu(dialog->GetSafeHwnd()), opened);
    EXPECT_EQ(FindWindowExW(nullptr, opened, L"QuivoPreviewWindow", nullptr), nullptr);
    CPreviewWindow& window = WindowOf(opened);
    EXPECT_EQ(SendMessageW(window.Courses(), LB_GETCOUNT, 0, 0), 3);
    EXPECT_TRUE(Shows(window, "A警報震度 4.5"));

    // A selection set by code sends no notification; the window still follows it.
    dialog->Controls().SetSelection(ControlId::AIntensityList, 79 - 50);
    EXPECT_TRUE(PumpUntil([&] { return Shows(window, "A警報震度 5.0"); }));
    dialog->Controls().SetSelection(ControlId::AContinuationList, -1);
    EXPECT_TRUE(PumpUntil([&] { return !window.Shown().fault.empty(); }));

    SendMessageW(window.Courses(), LB_SETCURSEL, 2, 0);
    SendMessageW(opened, WM_COMMAND, MAKEWPARAM(100, LBN_SELCHANGE), reinterpret_cast<LPARAM>(window.Courses()));
    dialog->Controls().SetSelection(ControlId::AContinuationList, 0);
    EXPECT_TRUE(PumpUntil([&] { return Shows(window, "動作図: 本震と余震"); }));
}

std::string ListText(HWND list, int row)
{
    std::wstring text(static_cast<std::size_t>(SendMessageW(list, LB_GETTEXTLEN, row, 0)), L'\0');
    SendMessageW(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()));
    return platform::Utf8FromUtf16(text);
}

// The agency's Yonago record of 2000 opened beside the built-in courses; a file that is no
// record refused with its reason beside the list.
TEST(Win32PreviewWindow, OpensARecordBesideTheCoursesOrSaysWhyNot)
{
    const auto dialog = OpenMainDialog();
    CPreviewWindow& window = WindowOf(OpenFromTheMenu(dialog->GetSafeHwnd()));
    EXPECT_EQ(platform::Utf8FromUtf16(WindowText(window.OpenRecordButton())), "記録を開く...");

    EXPECT_FALSE(window.OpenRecord({QUIVO_RECORDS_DIR "/README.md"}));
    EXPECT_NE(window.RecordFault().find("強震記録ではありません"), std::string::npos) << window.RecordFault();
    EXPECT_EQ(SendMessageW(window.Courses(), LB_GETCOUNT, 0, 0), 3);

    ASSERT_TRUE(window.OpenRecord({QUIVO_RECORDS_DIR "/AA06EA01.csv"}));
    EXPECT_EQ(window.RecordFault(), "");
    ASSERT_EQ(SendMessageW(window.Courses(), LB_GETCOUNT, 0, 0), 4);
    EXPECT_EQ(SendMessageW(window.Courses(), LB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(ListText(window.Courses(), 3), "AA06EA01.csv (計測震度 5.15)");
    EXPECT_TRUE(Shows(window, "2000-10-06 13:30:10  計測震度 5.15 (震度5強)"));
}

// The window fits the work area of the screen it opens on, and across a 1366-pixel laptop.
TEST(Win32PreviewWindow, FitsTheWorkArea)
{
    const auto dialog = OpenMainDialog();
    CPreviewWindow& window = WindowOf(OpenFromTheMenu(dialog->GetSafeHwnd()));
    RECT place{};
    GetWindowRect(window.Window(), &place);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window.Window(), MONITOR_DEFAULTTONEAREST), &monitor);
    EXPECT_GE(place.left, monitor.rcWork.left);
    EXPECT_GE(place.top, monitor.rcWork.top);
    EXPECT_LE(place.right, monitor.rcWork.right);
    EXPECT_LE(place.bottom, monitor.rcWork.bottom);
    EXPECT_LE(place.right - place.left, 1366);
}

}  // namespace
}  // namespace quivo::ui
