// The intensity class table: its ten rows exactly, its columns, and how it opens.
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "ui/qt/seismic_class_dlg.h"

namespace quivo::ui {
namespace {

// Compares each of the ten rows cell by cell with the table below, then the header texts and
// widths and the list's settings.
TEST(SeismicClassDialog, HoldsTheTenClassesExactly)
{
    CSeismicClassDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("震度階級"));
    const QTableWidget& list = dialog.List();
    // Classes 5 and 6 take two rows each, 弱 and 強, so ten rows cover classes 0 to 7; the last
    // range has no upper end.
    const char* rows[10][3] = {
        {"0", "0.5未満", "人は揺れを感じない"},
        {"1", "0.5 \uFF5E 1.4", "揺れをわずかに感じる人がいる"},
        {"2", "1.5 \uFF5E 2.4", "屋内で静かにしている人の大半が、揺れを感じる"},
        {"3", "2.5 \uFF5E 3.4", "屋内にいる人のほとんどが、揺れを感じる"},
        {"4", "3.5 \uFF5E 4.4", "歩いている人のほとんどが、揺れを感じる"},
        {"5弱", "4.5 \uFF5E 4.9", "大半の人が、恐怖を覚え、物につかまりたいと感じる"},
        {"5強", "5.0 \uFF5E 5.4", "大半の人が、物につかまらないと歩くことが難しいなど、行動に支障を感じる"},
        {"6弱", "5.5 \uFF5E 5.9", "立っていることが困難になる"},
        {"6強", "6.0 \uFF5E 6.4", "立っていることができず、はわないと動くことができない"},
        {"7", "6.5 \uFF5E", "立っていることができず、はわないと動くことができない"},
    };
    ASSERT_EQ(list.rowCount(), 10);
    ASSERT_EQ(list.columnCount(), 3);
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(list.item(row, column)->text().toStdString(), rows[row][column]) << row << "," << column;

    // Header texts paired with their section widths in pixels, as sectionSize reports them.
    const std::pair<const char*, int> columns[] = {{"震度階級", 80}, {"計測震度", 80}, {"解説", 500}};
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(list.horizontalHeaderItem(column)->text().toStdString(), columns[column].first);
        EXPECT_EQ(list.horizontalHeader()->sectionSize(column), columns[column].second);
    }
    // No grid, no sorting and headers that cannot be clicked, so the rows stay in the order
    // listed.
    EXPECT_FALSE(list.showGrid());
    EXPECT_FALSE(list.isSortingEnabled());
    EXPECT_FALSE(list.horizontalHeader()->sectionsClickable());
}

TEST(SeismicClassDialog, OpensWithFocusOnOkAndNoRowSelected)
{
    CSeismicClassDlg dialog;
    dialog.show();
    // Waits for the window to be active, since focus is only settled then.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The widget with focus must be the default OK button; Return on it accepts the dialog.
    auto* ok = qobject_cast<QPushButton*>(QApplication::focusWidget());
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_TRUE(dialog.List().selectedItems().isEmpty());
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(SeismicClassDialog, EscapeEndsIt)
{
    CSeismicClassDlg dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Escape goes to whatever has focus and rejects the dialog, which also hides it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace quivo::ui
