// The shared panel cases on the in-memory panel, and what only it has to show.
#include <gtest/gtest.h>

#include "panel/headless_panel.h"
#include "panel/start_state.h"
#include "tests/panel/panel_cases.h"

namespace quivo::panel {
namespace {

// Factory that PanelRules needs: Make returns a HeadlessPanel already put through ApplyStartState,
// so every shared case starts from the same controls as the dialog.
struct HeadlessFactory {
    static std::shared_ptr<Panel> Make()
    {
        auto panel = std::make_shared<HeadlessPanel>();
        ApplyStartState(*panel);
        return panel;
    }
};

using namespace cases;
// Runs every case registered in panel_cases.h against the in-memory panel.
INSTANTIATE_TYPED_TEST_SUITE_P(Headless, PanelRules, HeadlessFactory);

TEST(HeadlessPanel, SelectionOutsideTheListLeavesNoSelection)
{
    HeadlessPanel panel;
    // Each position lies outside the intensity list. Selecting 3 first gives a real selection,
    // which the bad position must clear to -1 and empty text rather than leave in place.
    for (int position : {-1, 70, 1000, -5}) {
        panel.SetSelection(res::ControlId::AIntensityList, 3);
        panel.SetSelection(res::ControlId::AIntensityList, position);
        EXPECT_EQ(panel.Selection(res::ControlId::AIntensityList), -1) << position;
        EXPECT_EQ(panel.Text(res::ControlId::AIntensityList), "");
    }
}

TEST(HeadlessPanel, SpinReadsTheIntegerItsFieldHolds)
{
    HeadlessPanel panel;
    struct Case {
        const char* text;
        std::int32_t relay;
        std::int32_t buzzer;
    };
    // Both spins read the leading integer past a space and stop at letters (" 7x" gives 7), and
    // both limit 999999 to 604800. Empty or negative text gives 0 for the relay spin but 1 for the
    // buzzer spin.
    for (const Case& c :
         std::vector<Case>{{"", 0, 1}, {"42", 42, 42}, {" 7x", 7, 7}, {"999999", 604800, 604800}, {"-3", 0, 1}}) {
        panel.SetText(res::ControlId::ASetTimeEdit, c.text);
        panel.SetText(res::ControlId::BuzzerSetTimeEdit, c.text);
        EXPECT_EQ(panel.SpinPosition(res::ControlId::ASetTimeSpin), c.relay) << c.text;
        EXPECT_EQ(panel.SpinPosition(res::ControlId::BuzzerSetTimeSpin), c.buzzer) << c.text;
    }
}

TEST(HeadlessPanel, NewItemsLeaveNoSelection)
{
    HeadlessPanel panel;
    // Filling a list clears its selection; Text stays empty until a position is chosen.
    panel.SetItems(res::ControlId::PortList, {"/dev/ttyUSB0", "/dev/ttyS0"});
    EXPECT_EQ(panel.Selection(res::ControlId::PortList), -1);
    EXPECT_EQ(panel.Text(res::ControlId::PortList), "");
    panel.SetSelection(res::ControlId::PortList, 1);
    EXPECT_EQ(panel.Text(res::ControlId::PortList), "/dev/ttyS0");
}

}  // namespace
}  // namespace quivo::panel
