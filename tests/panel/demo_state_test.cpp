// The demo's simulated unit read into a freshly opened dialog's panel: it must change what
// a newcomer sees, and what it shows must be writable back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel/headless_panel.h"
#include "panel/panel_settings.h"
#include "panel/start_state.h"
#include "settings/parameter_table.h"
#include "settings/settings_check.h"
#include "settings/settings_line.h"
#include "settings/strict_settings_file.h"
#include "sim/demo_unit.h"

namespace quivo {
namespace {

using res::ControlId;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

TEST(DemoState, ReadIntoTheStartPanelChangesItAndPassesTheWriteChecks)
{
    sim::SimulatedUnit unit;
    sim::ApplyDemoState(unit);
    std::string unitText;
    for (std::string_view key : settings::kSettingsKeys)
        unitText += settings::FormatSettingsLine(key, unit.Parameter(key));

    panel::HeadlessPanel panel;
    panel::ApplyStartState(panel);
    const std::string startText = settings::SettingsValuesText(panel::SettingsOnPanel(panel));
    for (const std::string& line : Lines(unitText))
        panel::ApplySettingsLine(panel, line);

    // Every value selects something on the panel, so a write gives the unit back unchanged.
    EXPECT_EQ(settings::SettingsValuesText(panel::SettingsOnPanel(panel)), unitText);
    const std::optional<settings::RuleBreak> broken = settings::FirstBrokenRule(panel::SettingsOnPanel(panel));
    EXPECT_FALSE(broken) << broken->warning;

    std::vector<std::string> changed;
    const auto before = Lines(startText);
    const auto after = Lines(unitText);
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i])
            changed.push_back(after[i]);
    EXPECT_GE(changed.size(), 12u) << unitText;

    // Groups the start state greys out come alive: B and C used, set times on A, C and the buzzer.
    for (ControlId control :
         {ControlId::ASetTimeSpin, ControlId::AMillisecondList, ControlId::BIntensityList, ControlId::BOffList,
          ControlId::COnList, ControlId::CSetTimeSpin, ControlId::CMillisecondList, ControlId::BuzzerSetTimeSpin}) {
        EXPECT_TRUE(panel.Enabled(control)) << static_cast<int>(control);
    }
}

TEST(DemoState, MaximumAndHistoryDifferFromANewUnit)
{
    const sim::SimulatedUnit fresh;
    sim::SimulatedUnit demo;
    sim::ApplyDemoState(demo);
    EXPECT_NE(demo.MaxIntensity(), fresh.MaxIntensity());
    const auto history = demo.History();
    EXPECT_NE(history, fresh.History());
    ASSERT_GE(history.size(), 3u);
    ASSERT_LE(history.size(), 4u);
    for (const auto& [intensity, relays] : history) {
        // Within the list's 1.0 to 7.9, at most the measured maximum, and some relay switched.
        EXPECT_GE(intensity, 10);
        EXPECT_LE(intensity, demo.MaxIntensity());
        EXPECT_GE(relays, 1);
        EXPECT_LE(relays, 7);
    }
}

}  // namespace
}  // namespace quivo
