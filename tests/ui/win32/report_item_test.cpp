// "報告書を作成..." of the system menu against the simulated demo unit: the texts typed into
// the real small dialog, the read's boxes and the file choice answered from a script, and
// the browser replaced by a recorder.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/system_text/wide_text_win32.h"
#include "res/dialog_template.h"
#include "sim/demo_unit.h"
#include "sim/simulated_unit.h"
#include "tests/operations/operation_harness.h"
#include "tests/report/report_item_checks.h"
#include "tests/ui/win32/main_dialog_fixture.h"
#include "tests/ui/win32/modal_watch.h"
#include "ui/win32/system_menu.h"

namespace quivo::ui::testing {
namespace {

using operations::testing::ScriptedBoxes;
using operations::testing::ScriptedFiles;
using report::testing::ExpectNothingMore;
using report::testing::ExpectTypedReport;
using report::testing::RecordingBrowser;

class ReportItem : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A report left by an earlier run is deleted so the checks can tell whether this run wrote
        // one.
        std::filesystem::remove(path_);
        // The demo state is applied before the unit starts, and the dialog is opened on the unit's
        // device path.
        sim::ApplyDemoState(unit_);
        ASSERT_TRUE(unit_.Start());
        dialog_ = OpenMainDialog(unit_.DevicePath());
        // Message boxes and file choices come from scripts, and opening the browser is recorded
        // instead of done.
        dialog_->SetDialogServices(boxes_, files_);
        dialog_->SetBrowserOpener(browser_);
        // The next file choice the dialog asks for is answered with path_.
        files_.next = path_.string();
    }

    // Picks the item the way the system menu does, with the small dialog answered by `act`.
    void MakeReport(std::function<void(HWND)> act)
    {
        // The watch must exist before the command is sent. SendMessageW only returns once the
        // small dialog, which runs modally on this thread, has closed, so the answer has to come
        // from the watcher's thread. The limit is 60 seconds because the read runs first.
        ModalWatch watch(dialog_->GetSafeHwnd(), std::move(act), true, std::chrono::seconds(60));
        SendMessageW(dialog_->GetSafeHwnd(), WM_SYSCOMMAND, res::IDM_REPORT, 0);
        // Seen confirms that the dialog actually opened and was answered, and that the command did
        // not return without asking.
        EXPECT_TRUE(watch.Seen());
    }

    std::filesystem::path path_ = std::filesystem::current_path() / "report.html";
    sim::SimulatedUnit unit_;
    ScriptedBoxes boxes_;
    ScriptedFiles files_;
    RecordingBrowser browser_;
    std::unique_ptr<CQuivoDlg> dialog_;
};

TEST_F(ReportItem, StandsInTheSystemMenuAfterTheAboutItem)
{
    const HMENU menu = GetSystemMenu(dialog_->GetSafeHwnd(), FALSE);
    wchar_t text[64] = {};
    ASSERT_GT(GetMenuStringW(menu, res::IDM_REPORT, text, 64, MF_BYCOMMAND), 0);
    EXPECT_EQ(platform::Utf8FromUtf16(text), "報告書を作成...");
    // The report item must be the second-to-last entry, just before the record item.
    EXPECT_EQ(GetMenuItemID(menu, GetMenuItemCount(menu) - 2), res::IDM_REPORT);
    EXPECT_EQ(GetMenuItemID(menu, GetMenuItemCount(menu) - 1), res::IDM_RECORD);
}

TEST_F(ReportItem, WritesTheTypedTextsAndOpensTheFile)
{
    // The three fields are filled with the shared test texts before OK, so ExpectTypedReport can
    // find them in the written file and check the boxes, the file choice and the browser.
    MakeReport([](HWND texts) {
        SetDlgItemTextW(texts, res::kIdReportSite,
                        platform::Utf16FromUtf8(report::testing::kTypedSite).value().c_str());
        SetDlgItemTextW(texts, res::kIdReportPlace,
                        platform::Utf16FromUtf8(report::testing::kTypedPlace).value().c_str());
        SetDlgItemTextW(texts, res::kIdReportTechnician,
                        platform::Utf16FromUtf8(report::testing::kTypedTechnician).value().c_str());
        PressButton(texts, IDOK);
    });
    ExpectTypedReport(boxes_, files_, browser_, path_);
}

TEST_F(ReportItem, CancelAsksNothingMore)
{
    MakeReport([](HWND texts) {
        SetDlgItemTextW(texts, res::kIdReportSite, L"中央ビル");
        // Cancelling after typing a site must end the command: no boxes, no file choice, no file
        // and no browser.
        PressButton(texts, IDCANCEL);
    });
    ExpectNothingMore(boxes_, files_, browser_, path_);
}

}  // namespace
}  // namespace quivo::ui::testing
