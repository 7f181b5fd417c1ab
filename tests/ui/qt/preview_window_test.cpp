// The preview window "動作図" over the real dialog: opened from the window menu, drawn
// from the panel's values, redrawn when the panel or the course changes.
#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include <gtest/gtest.h>

#include "ui/qt/preview_painter.h"
#include "ui/qt/preview_window.h"
#include "ui/qt/quivo_dlg.h"

namespace quivo::ui {
namespace {

using res::ControlId;

bool Shows(const CPreviewDlg& window, const std::string& part)
{
    const auto& texts = window.View().Picture().texts;
    return std::any_of(texts.begin(), texts.end(),
                       [&](const preview::Text& text) { return text.text.find(part) != std::string::npos; });
}

CPreviewDlg& OpenFromTheMenu(CQuivoDlg& dialog)
{
    for (QAction* action : dialog.SystemMenu().actions())
        if (action->text() == QStringLiteral("動作図..."))
            action->trigger();
    auto* window = dialog.findChild<CPreviewDlg*>();
    EXPECT_NE(window, nullptr);
    return *window;
}

TEST(PreviewWindow, OpensOnceFromTheMenuWithTheCourses)
{
    CQuivoDlg dialog;
    CPreviewDlg& window = OpenFromTheMenu(dialog);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("動作図"));
    ASSERT_EQ(window.Courses().count(), 3);
    EXPECT_EQ(window.Courses().item(0)->text(), QStringLiteral("短く強い揺れ"));
    EXPECT_EQ(&OpenFromTheMenu(dialog), &window);
    EXPECT_EQ(dialog.findChildren<CPreviewDlg*>().size(), 1);
}

TEST(PreviewWindow, FollowsThePanelAndTheChosenCourse)
{
    CQuivoDlg dialog;
    CPreviewDlg& window = OpenFromTheMenu(dialog);
    // The start state: A at 4.5 waits for the stop button.
    EXPECT_TRUE(Shows(window, "A警報震度 4.5"));
    EXPECT_TRUE(Shows(window, "動作図: 短く強い揺れ"));
    EXPECT_TRUE(Shows(window, "停止ボタンまでON"));

    dialog.Controls().SetSelection(ControlId::AIntensityList, 79 - 50);  // "5.0"
    EXPECT_TRUE(Shows(window, "A警報震度 5.0"));
    window.Courses().setCurrentRow(2);
    EXPECT_TRUE(Shows(window, "動作図: 本震と余震"));
}

// The agency's Yonago record of 2000 opened beside the built-in courses, as its CSV file and
// as the three files of its K-NET copy.
TEST(PreviewWindow, OpensARecordBesideTheCourses)
{
    CQuivoDlg dialog;
    CPreviewDlg& window = OpenFromTheMenu(dialog);
    EXPECT_EQ(window.OpenRecordButton().text(), QStringLiteral("記録を開く..."));
    ASSERT_TRUE(window.OpenRecord({QUIVO_RECORDS_DIR "/AA06EA01.csv"}));
    ASSERT_EQ(window.Courses().count(), 4);
    EXPECT_EQ(window.Courses().currentRow(), 3);
    EXPECT_EQ(window.Courses().item(3)->text(), QStringLiteral("AA06EA01.csv (計測震度 5.15)"));
    EXPECT_TRUE(Shows(window, "2000-10-06 13:30:10  計測震度 5.15 (震度5強)"));
    EXPECT_TRUE(Shows(window, "記録開始 (13:30:10) からの時間 (秒)"));

    ASSERT_TRUE(window.OpenRecord(
        {QUIVO_RECORDS_DIR "/AA06EA01.UD", QUIVO_RECORDS_DIR "/AA06EA01.NS", QUIVO_RECORDS_DIR "/AA06EA01.EW"}));
    EXPECT_EQ(window.Courses().count(), 5);
    EXPECT_EQ(window.Courses().item(4)->text(), QStringLiteral("AA06EA01 (計測震度 5.15)"));
    // The same record again takes its own row.
    ASSERT_TRUE(window.OpenRecord({QUIVO_RECORDS_DIR "/AA06EA01.csv"}));
    EXPECT_EQ(window.Courses().count(), 5);
    EXPECT_EQ(window.Courses().currentRow(), 3);
    EXPECT_TRUE(window.RecordFault().isEmpty());
}

TEST(PreviewWindow, SaysWhyARecordIsRefused)
{
    CQuivoDlg dialog;
    CPreviewDlg& window = OpenFromTheMenu(dialog);
    EXPECT_FALSE(window.OpenRecord({QUIVO_RECORDS_DIR "/README.md"}));
    EXPECT_TRUE(window.RecordFault().contains(QStringLiteral("強震記録ではありません")))
        << window.RecordFault().toStdString();
    EXPECT_EQ(window.Courses().count(), 3);
    EXPECT_TRUE(Shows(window, "動作図: 短く強い揺れ"));
}

TEST(PreviewWindow, FitsTheScreenItOpensOn)
{
    CQuivoDlg dialog;
    CPreviewDlg& window = OpenFromTheMenu(dialog);
    const QSize room = window.screen()->availableGeometry().size();
    EXPECT_LE(window.frameGeometry().width(), room.width());
    EXPECT_LE(window.frameGeometry().height(), room.height());
    EXPECT_LE(window.width(), 1366 - 16);  // a laptop's screen holds it across
}

TEST(PreviewWindow, SaysWhyValuesThePanelCannotShowGiveNoPicture)
{
    CQuivoDlg dialog;
    CPreviewDlg& window = OpenFromTheMenu(dialog);
    EXPECT_TRUE(window.Fault().isEmpty());
    dialog.Controls().SetSelection(ControlId::AContinuationList, -1);
    EXPECT_FALSE(window.Fault().isEmpty());
    EXPECT_TRUE(window.View().Picture().texts.empty());
}

}  // namespace
}  // namespace quivo::ui
