// The record window 「作業記録」 over the real dialog: opened from the system menu, the record
// newest first, a filter by job and by a date that is none, the chosen record in words, and a
// record that cannot be read said in the window.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "operations/work_record.h"
#include "platform/system_text/wide_text_win32.h"
#include "tests/operations/sample_record.h"
#include "tests/support/state_folder_test.h"
#include "tests/ui/win32/main_dialog_fixture.h"
#include "ui/win32/record_window.h"
#include "ui/win32/report_list.h"
#include "ui/win32/system_menu.h"

namespace quivo::ui {
namespace {

using operations::testing::SampleRecord;

using testing::OpenMainDialog;
using testing::PumpMessages;

// Each test gets its own state folder; the dialog opens after the folder is set up and is
// destroyed before the folder is torn down, so it never outlives it.
class RecordWindow : public quivo::testing::StateFolderTest {
protected:
    void SetUp() override
    {
        StateFolderTest::SetUp();
        dialog_ = OpenMainDialog();
    }
    void TearDown() override
    {
        dialog_.reset();
        StateFolderTest::TearDown();
    }

    // The failure is recorded with EXPECT because ASSERT cannot return from a function that
    // returns a reference.
    CRecordWindow& OpenFromTheMenu()
    {
        SendMessageW(dialog_->GetSafeHwnd(), WM_SYSCOMMAND, res::IDM_RECORD, 0);
        PumpMessages();
        CRecordWindow* window = CRecordWindow::Of(dialog_->GetSafeHwnd());
        EXPECT_NE(window, nullptr);
        return *window;
    }

    std::unique_ptr<CQuivoDlg> dialog_;
};

// Three records are appended out of display order. The newest, the write at 14:04, must come
// first, numbered 3, with its operation in words in column 3 and its job in column 5.
TEST_F(RecordWindow, StandsInTheSystemMenuListsNewestFirstAndFilters)
{
    const HMENU menu = GetSystemMenu(dialog_->GetSafeHwnd(), FALSE);
    wchar_t item[64] = {};
    ASSERT_GT(GetMenuStringW(menu, res::IDM_RECORD, item, 64, MF_BYCOMMAND), 0);
    EXPECT_EQ(std::wstring(item), L"作業記録...");

    ASSERT_EQ(operations::AppendWorkRecord(SampleRecord("2026-12-16T09:00:00+09:00", "COM4", "", "read")).error, 0);
    ASSERT_EQ(
        operations::AppendWorkRecord(SampleRecord("2026-12-17T14:03:12+09:00", "COM3", "job-1", "job-start")).error, 0);
    ASSERT_EQ(operations::AppendWorkRecord(SampleRecord("2026-12-17T14:04:00+09:00", "COM3", "job-1", "write")).error,
              0);
    CRecordWindow& window = OpenFromTheMenu();
    EXPECT_TRUE(IsWindowVisible(window.Window()));
    EXPECT_EQ(GetWindow(window.Window(), GW_OWNER), dialog_->GetSafeHwnd());
    std::vector<std::vector<std::wstring>> rows = ReportRows(window.List());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], L"3");
    EXPECT_EQ(rows[0][3], L"書き込み");
    EXPECT_EQ(rows[0][5], L"job-1");
    // Opening the window a second time brings back the same window instead of a new one.
    EXPECT_EQ(&OpenFromTheMenu(), &window);

    const LRESULT job = SendMessageW(window.Jobs(), CB_FINDSTRINGEXACT, 0, reinterpret_cast<LPARAM>(L"job-1"));
    SendMessageW(window.Jobs(), CB_SETCURSEL, job, 0);
    window.ApplyFilter();
    // Filtering on job-1 keeps the two job records and drops the COM4 read, which has no job.
    ASSERT_EQ(ReportRows(window.List()).size(), 2u);
    // With the newest first, row 1 is the job start at 14:03:12, so the details must name 作業開始.
    ListView_SetItemState(window.List(), 1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    PumpMessages();
    EXPECT_NE(window.Details().find(L"作業: 作業開始"), std::wstring::npos)
        << platform::Utf8FromUtf16(window.Details());

    SendMessageW(window.Jobs(), CB_SETCURSEL, 0, 0);
    // Month 13 is not a date; the fault quotes the typed text, and the list keeps the rows it
    // already had.
    SetWindowTextW(window.Date(), L"2026-13-45");
    window.ApplyFilter();
    EXPECT_NE(window.Fault().find(L"2026-13-45"), std::wstring::npos) << platform::Utf8FromUtf16(window.Fault());
    EXPECT_EQ(ReportRows(window.List()).size(), 2u) << "the list stays as it was, under the job";
    // With job index 0 and this date, only the COM4 read of 12-16 remains. It has no job, so index
    // 0 does not limit the list to job-1.
    SetWindowTextW(window.Date(), L"2026-12-16");
    window.ApplyFilter();
    EXPECT_TRUE(window.Fault().empty());
    rows = ReportRows(window.List());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][2], L"COM4");
}

TEST_F(RecordWindow, ARecordThatCannotBeReadIsSaid)
{
    ASSERT_EQ(operations::AppendWorkRecord(SampleRecord("2026-11-16T09:00:00+09:00", "COM3", "", "read")).error, 0);
    const std::string folder = platform::ListRecordFiles().outcome.path;
    // A folder named like December's record file cannot be read as one. The folder path is taken
    // as UTF-8 bytes through u8string so that non-ASCII folder names survive on Windows.
    std::filesystem::create_directory(std::filesystem::path(std::u8string(folder.begin(), folder.end())) /
                                      "work-record-2026-12.jsonl");
    CRecordWindow& window = OpenFromTheMenu();
    EXPECT_NE(window.Fault().find(L"を読み込めません"), std::wstring::npos) << platform::Utf8FromUtf16(window.Fault());
    // The unreadable month is reported, yet November's record is still listed.
    EXPECT_EQ(ReportRows(window.List()).size(), 1u);
}

}  // namespace
}  // namespace quivo::ui
