// The preview window "動作図" over the real dialog: opened from the system menu, drawn from
// the panel's values, redrawn when the panel (also by code) or the course changes.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "tests/ui/win32/main_dialog_fixture.h"
#include "ui/win32/preview_window.h"
#include "ui/win32/system_menu.h"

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
    SendMessageW(dialog, WM_SYSCOMMAND, IDM_PREVIEW, 0);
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

}  // namespace
}  // namespace quivo::ui
