// The record window 「作業記録」 over the real dialog: opened from the window menu, the record
// newest first, a filter by job, port and date, a date that is none said in words, the chosen
// record in words, and a record that cannot be read said in the window.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "operations/work_record.h"
#include "tests/operations/sample_record.h"
#include "tests/support/state_folder_test.h"
#include "ui/qt/quivo_dlg.h"
#include "ui/qt/record_window.h"

namespace quivo::ui {
namespace {

using operations::testing::SampleRecord;

// Fixture for the record window tests: the dialog is built only after the state folder base has
// set up, and destroyed before that base tears down, so the dialog and its record window exist
// only while that folder does.
class RecordWindow : public quivo::testing::StateFolderTest {
protected:
    void SetUp() override
    {
        StateFolderTest::SetUp();
        // The dialog is made here rather than at construction, so that it comes up after the state
        // folder is in place.
        dialog_.emplace();
    }
    void TearDown() override
    {
        // Resetting the dialog first closes it and its record window before the folder they use is
        // removed.
        dialog_.reset();
        StateFolderTest::TearDown();
    }

    // Triggers every window menu action titled 作業記録... and then looks the record window up among
    // the dialog's children; a second call reaches the same child, which the first test checks by
    // address.
    CRecordDlg& OpenFromTheMenu()
    {
        for (QAction* action : dialog_->SystemMenu().actions())
            if (action->text() == QStringLiteral("作業記録..."))
                action->trigger();
        auto* window = dialog_->findChild<CRecordDlg*>();
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // Held in an optional so that building the dialog can wait for SetUp.
    std::optional<CQuivoDlg> dialog_;
};

TEST_F(RecordWindow, ListsNewestFirstFiltersAndShowsTheChosenRecord)
{
    // Three records are appended oldest first, so the newest-first list puts the third, the job-1
    // write, in row 0, numbered 3.
    ASSERT_EQ(operations::AppendWorkRecord(SampleRecord("2026-12-16T09:00:00+09:00", "/dev/ttyUSB1", "", "read")).error,
              0);
    ASSERT_EQ(
        operations::AppendWorkRecord(SampleRecord("2026-12-17T14:03:12+09:00", "/dev/ttyUSB0", "job-1", "job-start"))
            .error,
        0);
    ASSERT_EQ(
        operations::AppendWorkRecord(SampleRecord("2026-12-17T14:04:00+09:00", "/dev/ttyUSB0", "job-1", "write")).error,
        0);
    CRecordDlg& window = OpenFromTheMenu();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("作業記録"));
    ASSERT_EQ(window.List().rowCount(), 3);
    EXPECT_EQ(window.List().item(0, 0)->text(), QStringLiteral("3"));
    // Column 3 shows the record's action in words, so the stored "write" reads 書き込み.
    EXPECT_EQ(window.List().item(0, 3)->text(), QStringLiteral("書き込み"));
    EXPECT_EQ(window.List().item(0, 5)->text(), QStringLiteral("job-1"));
    EXPECT_EQ(&OpenFromTheMenu(), &window);

    // With job-1 chosen only its two records remain; row 1 is then the older one, the job start
    // numbered 2, and the details name it in words.
    window.Jobs().setCurrentIndex(window.Jobs().findText(QStringLiteral("job-1")));
    ASSERT_EQ(window.List().rowCount(), 2);
    window.List().selectRow(1);
    EXPECT_TRUE(window.Details().contains(QStringLiteral("作業: 作業開始"))) << window.Details().toStdString();
    EXPECT_TRUE(window.Details().contains(QStringLiteral("番号: 2"))) << window.Details().toStdString();

    // Going back to the first job entry shows all three records again, as the count after the bad
    // date shows.
    window.Jobs().setCurrentIndex(0);
    // 2026-13-45 has month 13 and day 45, so it is no date; the fault names it and the rows are
    // not changed.
    window.Date().setText(QStringLiteral("2026-13-45"));
    window.ApplyFilter();
    EXPECT_TRUE(window.Fault().contains(QStringLiteral("2026-13-45"))) << window.Fault().toStdString();
    EXPECT_EQ(window.List().rowCount(), 3) << "the list stays as it was";
    // A real date keeps only the one record of 2026-12-16, the read on /dev/ttyUSB1, and empties
    // the fault.
    window.Date().setText(QStringLiteral("2026-12-16"));
    window.ApplyFilter();
    EXPECT_TRUE(window.Fault().isEmpty());
    ASSERT_EQ(window.List().rowCount(), 1);
    EXPECT_EQ(window.List().item(0, 2)->text(), QStringLiteral("/dev/ttyUSB1"));
}

TEST_F(RecordWindow, ARecordThatCannotBeReadIsSaid)
{
    ASSERT_EQ(operations::AppendWorkRecord(SampleRecord("2026-11-16T09:00:00+09:00", "/dev/ttyUSB1", "", "read")).error,
              0);
    // The records' folder comes from the record file listing, the place the window reads from.
    const std::string folder = platform::ListRecordFiles().outcome.path;
    // A directory is given the name of a month's record file, so the window finds that month but
    // cannot read it; the November record still lists as one row.
    std::filesystem::create_directory(std::filesystem::path(std::u8string(folder.begin(), folder.end())) /
                                      "work-record-2026-12.jsonl");
    CRecordDlg& window = OpenFromTheMenu();
    EXPECT_TRUE(window.Fault().contains(QStringLiteral("を読み込めません"))) << window.Fault().toStdString();
    EXPECT_EQ(window.List().rowCount(), 1);
}

}  // namespace
}  // namespace quivo::ui
