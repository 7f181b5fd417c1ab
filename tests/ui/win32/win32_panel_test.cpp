// The shared panel cases through the real controls of the Windows dialog, and what only
// the controls have to show: exact texts kept beside what they show, lists refilled.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include "tests/panel/panel_cases.h"
#include "tests/ui/win32/main_dialog_fixture.h"
#include "ui/win32/window_text.h"

namespace quivo::ui::testing {
namespace {

using res::ControlId;

struct Win32PanelFactory {
    static std::shared_ptr<panel::Panel> Make()
    {
        std::shared_ptr<CQuivoDlg> dialog = OpenMainDialog();
        return {dialog, &dialog->Controls()};
    }
};

using namespace panel::cases;
INSTANTIATE_TYPED_TEST_SUITE_P(Win32Dialog, PanelRules, Win32PanelFactory);

TEST(Win32Panel, TextsWithLineFeedsReadBackExactlyAndShowWithout)
{
    const auto dialog = OpenMainDialog();
    panel::Panel& panel = dialog->Controls();
    panel.SetText(ControlId::MaxIntensityBox, "4.5\n");
    EXPECT_EQ(panel.Text(ControlId::MaxIntensityBox), "4.5\n");
    EXPECT_EQ(WindowText(dialog->Control(ControlId::MaxIntensityBox)), L"4.5");

    panel.AppendRow(ControlId::HistoryList, {"1\n", "5.2\n", "A"});
    panel.AppendRow(ControlId::HistoryList, {"2\n", "3.1\n", "A, B"});
    EXPECT_EQ(panel.Rows(ControlId::HistoryList),
              (std::vector<std::vector<std::string>>{{"1\n", "5.2\n", "A"}, {"2\n", "3.1\n", "A, B"}}));
    panel.DeleteAllRows(ControlId::HistoryList);
    EXPECT_TRUE(panel.Rows(ControlId::HistoryList).empty());
}

TEST(Win32Panel, TypedTextReplacesTheExactText)
{
    const auto dialog = OpenMainDialog();
    panel::Panel& panel = dialog->Controls();
    panel.SetText(ControlId::ASetTimeEdit, "12\n");
    SetWindowTextW(dialog->Control(ControlId::ASetTimeEdit), L"345");
    EXPECT_EQ(panel.Text(ControlId::ASetTimeEdit), "345");
}

TEST(Win32Panel, SelectionOutsideTheListLeavesNoSelection)
{
    // Wine keeps the old selection for CB_SETCURSEL with a position the list lacks; the
    // panel asks for no selection instead, which both systems honour.
    const auto dialog = OpenMainDialog();
    panel::Panel& panel = dialog->Controls();
    for (int position : {-1, 70, 1000, -5}) {
        panel.SetSelection(ControlId::AIntensityList, 3);
        panel.SetSelection(ControlId::AIntensityList, position);
        EXPECT_EQ(panel.Selection(ControlId::AIntensityList), -1) << position;
        EXPECT_EQ(SendMessageW(dialog->Control(ControlId::AIntensityList), CB_GETCURSEL, 0, 0), CB_ERR) << position;
        EXPECT_EQ(panel.Text(ControlId::AIntensityList), "");
    }
}

TEST(Win32Panel, NewItemsKeepTheirOrderAndLeaveNoSelection)
{
    // The port list has the sorted style; entries stay in the order they were found.
    const auto dialog = OpenMainDialog();
    panel::Panel& panel = dialog->Controls();
    panel.SetItems(ControlId::PortList, {"COM3", "COM1", "COM3"});
    EXPECT_EQ(panel.Items(ControlId::PortList), (std::vector<std::string>{"COM3", "COM1", "COM3"}));
    EXPECT_EQ(panel.Selection(ControlId::PortList), -1);
    panel.SetSelection(ControlId::PortList, 1);
    EXPECT_EQ(panel.Text(ControlId::PortList), "COM1");
}

TEST(Win32Panel, SpinReadsTheIntegerItsFieldHolds)
{
    const auto dialog = OpenMainDialog();
    panel::Panel& panel = dialog->Controls();
    struct Case {
        const wchar_t* text;
        std::int32_t relay;
        std::int32_t buzzer;
    };
    for (const Case& c :
         std::vector<Case>{{L"", 0, 1}, {L"42", 42, 42}, {L" 7x", 7, 7}, {L"999999", 604800, 604800}, {L"-3", 0, 1}}) {
        SetWindowTextW(dialog->Control(ControlId::ASetTimeEdit), c.text);
        SetWindowTextW(dialog->Control(ControlId::BuzzerSetTimeEdit), c.text);
        EXPECT_EQ(panel.SpinPosition(ControlId::ASetTimeSpin), c.relay);
        EXPECT_EQ(panel.SpinPosition(ControlId::BuzzerSetTimeSpin), c.buzzer);
    }
    // Positions beyond the 16-bit range reach the field whole, without separators.
    panel.SetSpinPosition(ControlId::CSetTimeSpin, 604800);
    EXPECT_EQ(WindowText(dialog->Control(ControlId::CSetTimeEdit)), L"604800");
    EXPECT_EQ(SendMessageW(dialog->Control(ControlId::CSetTimeSpin), UDM_GETPOS32, 0, 0), 604800);
    panel.SetSpinPosition(ControlId::BuzzerSetTimeSpin, 0);
    EXPECT_EQ(WindowText(dialog->Control(ControlId::BuzzerSetTimeEdit)), L"1");
}

}  // namespace
}  // namespace quivo::ui::testing
