// The panel over the real widgets: what only the widgets can get wrong (no selection,
// spin limits, texts kept exactly but shown without line feeds, the history rows' shading).
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "panel/history_display.h"
#include "tests/ui/qt/dialog_fixture.h"

namespace quivo::ui {
namespace {

using res::ControlId;
using testing::ControlOf;

// dialog_ is declared before panel_, so the dialog exists when panel_ is bound to its controls.
class QtPanelWidgets : public ::testing::Test {
protected:
    CQuivoDlg dialog_;
    panel::Panel& panel_ = dialog_.Controls();
};

TEST_F(QtPanelWidgets, PositionOutsideTheListLeavesNoSelection)
{
    // Each case first selects entry 3, so a position outside the list must clear a real selection;
    // 69 is the last valid index and 70 the first outside.
    for (int position : {-1, 70, 1000, -5}) {
        panel_.SetSelection(ControlId::AIntensityList, 3);
        panel_.SetSelection(ControlId::AIntensityList, position);
        EXPECT_EQ(panel_.Selection(ControlId::AIntensityList), -1) << position;
        EXPECT_EQ(panel_.Text(ControlId::AIntensityList), "") << position;
        EXPECT_EQ(ControlOf<QComboBox>(dialog_, ControlId::AIntensityList)->currentText(), QString());
    }
    panel_.SetSelection(ControlId::AIntensityList, 69);
    EXPECT_EQ(panel_.Text(ControlId::AIntensityList), "1.0");
}

TEST_F(QtPanelWidgets, SpinIsLimitedToItsRange)
{
    struct Case {
        ControlId spin;
        ControlId edit;
        std::int32_t set;
        std::int32_t position;
    };
    // The spin and its field agree after each set: 700000 and -3 are held to 604800 and 0, the
    // buzzer's lowest position is 1, and 1234 lies inside the range.
    for (const Case& c : {Case{ControlId::ASetTimeSpin, ControlId::ASetTimeEdit, 700000, 604800},
                          Case{ControlId::ASetTimeSpin, ControlId::ASetTimeEdit, -3, 0},
                          Case{ControlId::BuzzerSetTimeSpin, ControlId::BuzzerSetTimeEdit, 0, 1},
                          Case{ControlId::CSetTimeSpin, ControlId::CSetTimeEdit, 1234, 1234}}) {
        panel_.SetSpinPosition(c.spin, c.set);
        EXPECT_EQ(panel_.SpinPosition(c.spin), c.position) << c.set;
        EXPECT_EQ(panel_.Text(c.edit), std::to_string(c.position)) << c.set;
    }
    // A field being typed into is read as the integer it holds.
    ControlOf<QLineEdit>(dialog_, ControlId::BSetTimeEdit)->setText("999999");
    // The text is read as an integer and held to the maximum, 999999 giving 604800, with no focus
    // loss needed.
    EXPECT_EQ(panel_.SpinPosition(ControlId::BSetTimeSpin), 604800);
}

TEST_F(QtPanelWidgets, MaximumBoxKeepsItsTextButShowsNoLineFeed)
{
    // The panel gives back the text with its line feed, while the widget shows it without one.
    panel_.SetText(ControlId::MaxIntensityBox, "4.5\n");
    EXPECT_EQ(panel_.Text(ControlId::MaxIntensityBox), "4.5\n");
    EXPECT_EQ(ControlOf<QLineEdit>(dialog_, ControlId::MaxIntensityBox)->text(), QStringLiteral("4.5"));
    panel_.SetText(ControlId::MaxIntensityBox, "--");
    EXPECT_EQ(panel_.Text(ControlId::MaxIntensityBox), "--");
}

TEST_F(QtPanelWidgets, NewItemsLeaveNoSelectionAndListsTakeNoText)
{
    // Filling the list selects nothing, and setting text on a list is ignored; only a selection
    // gives it text.
    panel_.SetItems(ControlId::PortList, {"/dev/ttyUSB0", "/dev/ttyS0"});
    EXPECT_EQ(panel_.Items(ControlId::PortList), (std::vector<std::string>{"/dev/ttyUSB0", "/dev/ttyS0"}));
    EXPECT_EQ(panel_.Selection(ControlId::PortList), -1);
    EXPECT_EQ(panel_.Text(ControlId::PortList), "");
    panel_.SetText(ControlId::PortList, "COM9");
    EXPECT_EQ(panel_.Text(ControlId::PortList), "");
    panel_.SetSelection(ControlId::PortList, 1);
    EXPECT_EQ(panel_.Text(ControlId::PortList), "/dev/ttyS0");
}

TEST_F(QtPanelWidgets, EnabledIsTheControlsOwnStateWhileTheDialogIsDisabled)
{
    // With the dialog disabled, each control reports its own flag: the intensity list stays
    // enabled while the set-time field starts disabled, and the flag set on the field takes effect
    // once the dialog is enabled again.
    dialog_.setEnabled(false);
    EXPECT_TRUE(panel_.Enabled(ControlId::AIntensityList));
    EXPECT_FALSE(panel_.Enabled(ControlId::ASetTimeEdit));
    panel_.SetEnabled(ControlId::ASetTimeEdit, true);
    EXPECT_TRUE(panel_.Enabled(ControlId::ASetTimeEdit));
    dialog_.setEnabled(true);
    EXPECT_TRUE(dialog_.Control(ControlId::ASetTimeEdit)->isEnabled());
}

protocol::HistoryReport FiveEvents()
{
    // Five events, then 80 in every other entry; the end of the last test shows that an 80 ends
    // the shown rows. The event {5, 0} shows as row "2" with "0.5" and an empty third cell, and
    // {40, 5} as "4.0" with "A, C".
    protocol::HistoryReport report;
    report.maxIntensity = 45;
    const std::pair<int, int> events[] = {{31, 1}, {5, 0}, {79, 7}, {40, 5}, {12, 0}};
    for (std::size_t k = 0; k < report.entries.size(); ++k)
        report.entries[k] = k < std::size(events) ? protocol::HistoryEntry{static_cast<std::uint8_t>(events[k].first),
                                                                           static_cast<std::uint8_t>(events[k].second)}
                                                  : protocol::HistoryEntry{80, 0};
    return report;
}

// The colour in the middle of a row's third column, right of any text.
QColor RowBackground(QTableWidget& list, const QImage& image, int row)
{
    // Six pixels in from the third column's right edge, at half the row's height, where the cells'
    // text does not reach.
    const int x = list.columnViewportPosition(2) + list.columnWidth(2) - 6;
    const int y = list.rowViewportPosition(row) + list.rowHeight(row) / 2;
    return image.pixelColor(x, y);
}

TEST_F(QtPanelWidgets, HistoryRowsKeepTheirTextsAndEverySecondRowIsGrey)
{
    // The dialog must be shown and exposed, or the viewport grab below would have nothing painted
    // to read.
    dialog_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog_));
    panel::ShowHistoryReport(panel_, FiveEvents());

    auto* list = ControlOf<QTableWidget>(dialog_, ControlId::HistoryList);
    ASSERT_EQ(list->rowCount(), 5);
    // Panel rows keep the texts' line feeds, while the loop below checks that no cell shows one.
    EXPECT_EQ(panel_.Rows(ControlId::HistoryList)[1], (std::vector<std::string>{"2\n", "0.5\n", ""}));
    EXPECT_EQ(panel_.Rows(ControlId::HistoryList)[3], (std::vector<std::string>{"4\n", "4.0\n", "A, C"}));
    for (int row = 0; row < list->rowCount(); ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_FALSE(list->item(row, column)->text().contains('\n')) << row << "," << column;
    EXPECT_EQ(list->item(2, 1)->text(), QStringLiteral("7.9"));
    EXPECT_EQ(ControlOf<QLineEdit>(dialog_, ControlId::MaxIntensityBox)->text(), QStringLiteral("4.5"));

    // The viewport is rendered into an image once, and every row is sampled from that image.
    const QImage image = list->viewport()->grab().toImage();
    const QColor grey(240, 240, 240);
    // Odd rows must be the grey 240, 240, 240, and even rows the palette's base colour.
    for (int row = 0; row < 5; ++row) {
        const QColor shown = RowBackground(*list, image, row);
        if (row % 2 == 1)
            EXPECT_EQ(shown, grey) << "row " << row;
        else
            EXPECT_EQ(shown, list->palette().color(QPalette::Base)) << "row " << row;
    }

    // A shorter report leaves no old rows, and shading follows the new places.
    protocol::HistoryReport two = FiveEvents();
    // An 80 at entry 2 leaves two rows, and row 1 is still grey in a fresh grab.
    two.entries[2].intensity = 80;
    panel::ShowHistoryReport(panel_, two);
    ASSERT_EQ(list->rowCount(), 2);
    const QImage after = list->viewport()->grab().toImage();
    EXPECT_EQ(RowBackground(*list, after, 1), grey);
}

}  // namespace
}  // namespace quivo::ui
