// Operations started by clicks on the real dialog against the simulated unit: the real
// message boxes found, read and answered, the wait notice over the disabled dialog, input
// dropped while an operation runs; and a few of the shared operation cases through the
// harness that drives the real controls.
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <thread>

#include "sim/demo_unit.h"
#include "sim/simulated_unit.h"
#include "tests/ui/win32/main_dialog_fixture.h"
#include "tests/ui/win32/modal_watch.h"
#include "tests/ui/win32/win32_operation_harness.h"
#include "ui/win32/window_text.h"

namespace quivo::ui::testing {
namespace {

using res::ControlId;

// The operations write their temporary files into the current directory and hold them
// open: each test works in a folder of its own, so that tests run side by side never meet.
class OwnFolder {
public:
    OwnFolder()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        home_ = std::filesystem::current_path();
        folder_ = home_ / (std::string(info->test_suite_name()) + "." + info->name() + "." +
                           std::to_string(GetCurrentProcessId()));
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
    }
    ~OwnFolder()
    {
        std::filesystem::current_path(home_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;

private:
    std::filesystem::path home_;
    std::filesystem::path folder_;
};

class DialogOnUnit : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::ApplyDemoState(unit_);
        ASSERT_TRUE(unit_.Start());
        dialog_ = OpenMainDialog(unit_.DevicePath());
        ASSERT_EQ(dialog_->Controls().Text(ControlId::PortList), unit_.DevicePath());
    }

    OwnFolder folder_;
    sim::SimulatedUnit unit_;
    std::unique_ptr<CQuivoDlg> dialog_;
};

TEST_F(DialogOnUnit, ReadAnsweredThroughTheRealBoxes)
{
    std::vector<ScriptedBox> seen;
    {
        BoxScript script(dialog_->GetSafeHwnd(), {IDYES, IDOK});
        Click(*dialog_, ControlId::DownloadButton);
        seen = script.Seen();
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].box.text, "開始しますか?");
    EXPECT_EQ(seen[0].box.caption, "装置からの読み込み");
    EXPECT_EQ(seen[0].box.buttons, (std::vector<int>{IDYES, IDNO}));
    EXPECT_FALSE(seen[0].box.icon);
    EXPECT_TRUE(seen[0].noticeVisible);
    EXPECT_FALSE(seen[0].ownerEnabled);
    EXPECT_EQ(seen[1].box.text, "読み込みが完了しました");
    EXPECT_EQ(seen[1].box.buttons, (std::vector<int>{IDOK}));

    // The demo unit's settings are on the panel, and the dialog is usable again.
    EXPECT_EQ(dialog_->Controls().Text(ControlId::MaxIntensityBox).empty(), false);
    EXPECT_FALSE(dialog_->Controls().Rows(ControlId::HistoryList).empty());
    EXPECT_TRUE(IsWindowEnabled(dialog_->GetSafeHwnd()));
    EXPECT_FALSE(dialog_->Port().IsOpen());
    EXPECT_FALSE(unit_.InPcMode());
}

TEST_F(DialogOnUnit, ReadAnsweredNoTouchesNothing)
{
    std::vector<ScriptedBox> seen;
    {
        BoxScript script(dialog_->GetSafeHwnd(), {IDNO});
        Click(*dialog_, ControlId::DownloadButton);
        seen = script.Seen();
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(unit_.ReceivedCommands().empty());
    EXPECT_EQ(dialog_->Controls().Text(ControlId::MaxIntensityBox), "");
    EXPECT_TRUE(IsWindowEnabled(dialog_->GetSafeHwnd()));
}

TEST_F(DialogOnUnit, ClicksWhileAnOperationRunsAreDropped)
{
    // Queued input to the dialog and a click sent to another button while the read's
    // question is open reach no operation: the read's order is its own.
    const HWND window = dialog_->GetSafeHwnd();
    const HWND clear = dialog_->Control(ControlId::ClearMaxButton);
    std::vector<ScriptedBox> seen;
    {
        BoxScript script(window, {IDNO}, [clear] { SendMessageW(clear, BM_CLICK, 0, 0); });
        PostMessageW(clear, WM_LBUTTONDOWN, MK_LBUTTON, 0);
        PostMessageW(clear, WM_LBUTTONUP, 0, 0);
        PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
        Click(*dialog_, ControlId::DownloadButton);
        PumpMessages();
        seen = script.Seen();
    }
    ASSERT_EQ(seen.size(), 1u) << "only the read's question";
    EXPECT_EQ(seen[0].box.text, "開始しますか?");
    EXPECT_FALSE(dialog_->Ended());
    EXPECT_TRUE(unit_.ReceivedCommands().empty());
}

// 終了 on a dialog that still holds its start values, then Enter twice: the unit is sent
// nothing at all. (A third question, if one came, is answered No.)
TEST_F(DialogOnUnit, QuitThenEnterTwiceSendsNothingToTheUnit)
{
    std::vector<ScriptedBox> seen;
    {
        BoxScript script(dialog_->GetSafeHwnd(), {kEnterKey, kEnterKey, IDNO});
        Click(*dialog_, ControlId::QuitButton);
        seen = script.Seen();
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().box.text, "終了前に装置への書き込みを行いますか?");
    // The click returns once every operation it started has ended, and none begins without
    // the handshake: had anything been sent, the unit would have it by now.
    EXPECT_EQ(unit_.ReceivedText(), "");
    EXPECT_FALSE(dialog_->Port().IsOpen());
}

// Whether `upper` stands above `lower` among the top-level windows.
bool Above(HWND upper, HWND lower)
{
    for (HWND window = GetWindow(lower, GW_HWNDPREV); window != nullptr; window = GetWindow(window, GW_HWNDPREV))
        if (window == upper)
            return true;
    return false;
}

// The wait notice: the dialog's one captionless owned popup.
HWND NoticeOf(HWND dialog)
{
    for (HWND window : OwnedDialogs(GetWindowThreadProcessId(dialog, nullptr), dialog))
        if ((GetWindowLongPtrW(window, GWL_STYLE) & WS_CAPTION) != WS_CAPTION)
            return window;
    return nullptr;
}

std::vector<bool> ControlsEnabled(HWND dialog)
{
    std::vector<bool> enabled;
    for (HWND control = GetWindow(dialog, GW_CHILD); control != nullptr; control = GetWindow(control, GW_HWNDNEXT))
        enabled.push_back(IsWindowEnabled(control) != FALSE);
    return enabled;
}

// Once the questions are answered and the write talks to the unit, the notice is still up
// and above the dialog, and every control of the dialog is greyed; after the write each
// control is as enabled as before.
TEST_F(DialogOnUnit, WaitNoticeStaysAboveTheGreyedDialogUntilTheOperationEnds)
{
    const HWND window = dialog_->GetSafeHwnd();
    const std::vector<bool> before = ControlsEnabled(window);
    // Late answers keep the write going for seconds after its first set command.
    unit_.SetFault("*", sim::Fault::Late, std::chrono::milliseconds(100));
    bool written = false;
    bool noticeVisible = false;
    bool noticeAbove = false;
    std::vector<bool> during;
    std::thread observer([&] {
        written = unit_.WaitForReceived("ASI W", std::chrono::seconds(30));
        const HWND notice = NoticeOf(window);
        noticeVisible = notice != nullptr && IsWindowVisible(notice);
        noticeAbove = notice != nullptr && Above(notice, window);
        during = ControlsEnabled(window);
    });
    {
        BoxScript script(window, {});
        Click(*dialog_, ControlId::UploadButton);
    }
    observer.join();

    ASSERT_TRUE(written) << unit_.ReceivedText();
    EXPECT_TRUE(noticeVisible);
    EXPECT_TRUE(noticeAbove) << "the notice fell behind the dialog";
    EXPECT_EQ(during, std::vector<bool>(before.size(), false)) << "the dialog's controls are greyed";
    EXPECT_EQ(ControlsEnabled(window), before);
    EXPECT_TRUE(IsWindowEnabled(window));
    EXPECT_NE(unit_.ReceivedText().find("SAVE\r"), std::string::npos) << "the write went to its end";
}

TEST_F(DialogOnUnit, RelayTestSwitchesTheUnitsOutputAndItsStopButton)
{
    {
        BoxScript script(dialog_->GetSafeHwnd(), {IDYES});
        Click(*dialog_, ControlId::ATestRunButton);
    }
    EXPECT_TRUE(unit_.TestOutputOn('A'));
    EXPECT_TRUE(IsWindowEnabled(dialog_->Control(ControlId::ATestStopButton)));
    Click(*dialog_, ControlId::ATestStopButton);
    EXPECT_FALSE(unit_.TestOutputOn('A'));
    EXPECT_FALSE(IsWindowEnabled(dialog_->Control(ControlId::ATestStopButton)));
}

// A relay test still on when the dialog ends is switched off first, through the real boxes:
// on Escape (as the dialog manager passes it on), on a close asked by another program, on
// 終了 answered いいえ, and at the end of the user's session.
TEST_F(DialogOnUnit, RelayTestStillOnIsSwitchedOffWhenTheDialogEnds)
{
    struct Case {
        const char* name;
        std::deque<int> presses;  // after the test's own question
        std::function<void(HWND)> end;
        bool ends;
    };
    const Case cases[] = {
        {"Escape", {IDOK}, [](HWND window) { SendMessageW(window, WM_COMMAND, IDCANCEL, 0); }, true},
        // As taskkill without /F asks a program's windows to end.
        {"a close from another program",
         {IDOK},
         [](HWND window) {
             // The dialog manager posts its cancel command.
             SendMessageW(window, WM_CLOSE, 0, 0);
             PumpMessages();
         },
         true},
        {"終了, いいえ", {IDNO, IDOK}, [this](HWND) { Click(*dialog_, ControlId::QuitButton); }, true},
        {"the session's end",
         {IDOK},
         [](HWND window) {
             SendMessageW(window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
             SendMessageW(window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog_ = OpenMainDialog(unit_.DevicePath());
        {
            BoxScript script(dialog_->GetSafeHwnd(), {IDYES});
            Click(*dialog_, ControlId::ATestRunButton);
        }
        ASSERT_TRUE(unit_.TestOutputOn('A'));
        unit_.ClearReceived();
        std::vector<ScriptedBox> seen;
        {
            BoxScript script(dialog_->GetSafeHwnd(), c.presses);
            c.end(dialog_->GetSafeHwnd());
            seen = script.Seen();
        }
        EXPECT_EQ(dialog_->Ended(), c.ends);
        EXPECT_TRUE(unit_.WaitForReceived("EXIT\r", std::chrono::seconds(2)));
        EXPECT_EQ(unit_.ReceivedText(),
                  "\x03"
                  "ARL W 0\rEXIT\r");
        EXPECT_FALSE(unit_.TestOutputOn('A'));
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().box.text, "試験出力をOFFにしました: A警報リレー");
        if (c.presses.size() == 2) {
            EXPECT_EQ(seen.front().box.buttons, (std::vector<int>{IDYES, IDNO, IDCANCEL}));
        }
    }
}

}  // namespace
}  // namespace quivo::ui::testing

namespace quivo::operations::testing {
namespace {

// The harness the shared operation cases run through on Windows.
TEST(Win32DialogHarness, QuitWithoutWritingEndsTheDialog)
{
    ui::testing::OwnFolder folder;
    Win32DialogHarness harness;
    harness.boxes.answers = {operations::BoxAnswer::No};
    harness.Click(res::ControlId::QuitButton);
    ASSERT_EQ(harness.boxes.shown.size(), 1u);
    EXPECT_EQ(harness.boxes.shown[0].buttons, operations::BoxButtons::YesNoCancel);
    EXPECT_TRUE(harness.Ended());
}

TEST(Win32DialogHarness, OperationRunsOffTheDialogThreadWithItsNotice)
{
    ui::testing::OwnFolder folder;
    sim::SimulatedUnit unit;
    ASSERT_TRUE(unit.Start());
    Win32DialogHarness harness;
    harness.Panel().SetItems(res::ControlId::PortList, {unit.DevicePath()});
    harness.Panel().SetSelection(res::ControlId::PortList, 0);
    harness.boxes.answers = {operations::BoxAnswer::Yes};
    harness.Click(res::ControlId::DownloadButton);
    ASSERT_EQ(harness.boxes.shown.size(), 2u);
    EXPECT_TRUE(harness.boxes.shown[0].noticeVisible);
    EXPECT_FALSE(harness.boxes.shown[0].dialogEnabled);
    EXPECT_EQ(harness.boxes.shown[1].text, "読み込みが完了しました");
    EXPECT_FALSE(harness.NoticeVisible());
    EXPECT_TRUE(harness.DialogEnabled());
    EXPECT_FALSE(harness.PortOpen());
}

}  // namespace
}  // namespace quivo::operations::testing
