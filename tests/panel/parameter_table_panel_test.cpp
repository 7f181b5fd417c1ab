// The parameter table against the panel it describes: its start values are the dialog's,
// every value it accepts goes through the panel unchanged and reads in the words the panel
// shows, and the values just past its range are refused with a message naming the range.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "panel/headless_panel.h"
#include "panel/start_state.h"
#include "panel/panel_settings.h"
#include "settings/parameter_meaning.h"
#include "settings/parameter_table.h"
#include "settings/settings_line.h"
#include "settings/strict_settings_file.h"
#include "settings/text_file.h"

namespace quivo::settings {
namespace {

// The value the key at `index` has on a start panel after `value` was applied to it.
std::int32_t ThroughThePanel(std::size_t index, std::int32_t value)
{
    panel::HeadlessPanel panel;
    panel::ApplyStartState(panel);
    panel::ApplySettingsLine(panel, std::string(kSettingsKeys[index]) + "," + std::to_string(value));
    return panel::SettingsOnPanel(panel)[index];
}

// Every small range whole; a set time's first and last seconds with every remainder.
std::set<std::int64_t> Candidates(const Parameter& parameter)
{
    std::set<std::int64_t> values;
    constexpr std::int64_t kAround = 3 * kTicksPerSecond;
    for (std::int64_t v = parameter.low - kAround; v <= std::min<std::int64_t>(parameter.high, parameter.low + kAround);
         ++v)
        values.insert(v);
    for (std::int64_t v = parameter.high - kAround; v <= parameter.high + kAround; ++v)
        values.insert(v);
    return values;
}

TEST(ParameterTable, StartValuesAreTheDialogsStartState)
{
    panel::HeadlessPanel panel;
    panel::ApplyStartState(panel);
    EXPECT_EQ(panel::SettingsOnPanel(panel), kStartValues);
}

TEST(ParameterTable, AcceptedValuesGoThroughThePanelUnchangedAndAreShowable)
{
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        const Parameter& parameter = kParameters[i];
        SCOPED_TRACE(std::string(parameter.key));
        EXPECT_EQ(ValueRangeFault(i, parameter.startValue), "");
        EXPECT_EQ(ValueRangeFault(i, parameter.low), "");
        EXPECT_EQ(ValueRangeFault(i, parameter.high), "");
        for (const std::int64_t value : Candidates(parameter)) {
            if (!ValueRangeFault(i, value).empty())
                continue;
            const auto value32 = static_cast<std::int32_t>(value);
            ASSERT_EQ(ThroughThePanel(i, value32), value32);
            ASSERT_TRUE(MeaningOf(i, value32).showable) << value;
        }
    }
}

TEST(ParameterTable, ValuesPastTheRangeAreRefusedNamingIt)
{
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        const Parameter& parameter = kParameters[i];
        SCOPED_TRACE(std::string(parameter.key));
        for (const std::int64_t value : {std::int64_t{parameter.low} - 1, std::int64_t{parameter.high} + 1}) {
            const std::string fault = ValueRangeFault(i, value);
            EXPECT_NE(fault.find(std::to_string(parameter.low)), std::string::npos) << fault;
            EXPECT_NE(fault.find(std::to_string(parameter.high)), std::string::npos) << fault;
            EXPECT_FALSE(MeaningOf(i, static_cast<std::int32_t>(value)).showable);
        }
    }
}

// The meaning's shown text holds what each of the key's controls shows once the value is
// applied, or says the group is not used when its box is clear.
TEST(ParameterTable, MeaningsShowWhatThePanelShows)
{
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        const Parameter& parameter = kParameters[i];
        SCOPED_TRACE(std::string(parameter.key));
        for (const std::int64_t value : Candidates(parameter)) {
            const auto value32 = static_cast<std::int32_t>(value);
            const ParameterMeaning meaning = MeaningOf(i, value32);
            if (!meaning.showable)
                continue;
            panel::HeadlessPanel panel;
            panel::ApplyStartState(panel);
            panel::ApplySettingsLine(panel, std::string(parameter.key) + "," + std::to_string(value));
            const ParameterControls& controls = parameter.controls;
            if (controls.box && panel.Checked(*controls.box) == 0) {
                ASSERT_EQ(meaning.shown, "使用しない") << value;
                continue;
            }
            for (const auto& list : {controls.list, controls.offList}) {
                if (list) {
                    ASSERT_FALSE(panel.Text(*list).empty()) << value;
                    ASSERT_NE(meaning.shown.find(panel.Text(*list)), std::string::npos)
                        << value << " " << meaning.shown;
                }
            }
            if (controls.spin) {
                ASSERT_TRUE(meaning.shown.starts_with(std::to_string(panel.SpinPosition(*controls.spin)) + "秒"))
                    << value << " " << meaning.shown;
            }
        }
    }
}

}  // namespace
}  // namespace quivo::settings
