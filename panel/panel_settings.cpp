// The dialog's edge for the settings.
#include "panel/panel_settings.h"

#include <climits>

#include "panel/option_enabling.h"
#include "settings/parameter_table.h"
#include "settings/settings_line.h"

namespace quivo::panel {
namespace {

using settings::Parameter;

// A position no list can have selects nothing, as any other out-of-range value does.
void SelectPosition(Panel& panel, res::ControlId list, std::int64_t position)
{
    panel.SetSelection(list, position < 0 || position > INT_MAX ? -1 : static_cast<int>(position));
}

// A use box's group follows its tick as it does after the user's click.
void RunUseBoxRule(Panel& panel, res::ControlId box)
{
    for (const OptionRule& rule : UseBoxRules())
        if (rule.control == box)
            rule.rule(panel);
}

std::int32_t ValueOf(const Panel& panel, const Parameter& parameter)
{
    const settings::ParameterControls& controls = parameter.controls;
    settings::ControlReading reading;
    if (controls.box)
        reading.used = panel.Checked(*controls.box) != 0;
    if (controls.list)
        reading.position = panel.Selection(*controls.list);
    if (controls.offList)
        reading.offPosition = panel.Selection(*controls.offList);
    if (controls.spin)
        reading.seconds = panel.SpinPosition(*controls.spin);
    return settings::ValueOfControls(parameter, reading);
}

}  // namespace

settings::SettingsValues SettingsOnPanel(const Panel& panel)
{
    settings::SettingsValues values{};
    for (const Parameter& parameter : settings::kParameters)
        values[parameter.position] = ValueOf(panel, parameter);
    return values;
}

void ShowSetting(Panel& panel, std::size_t index, std::int32_t value)
{
    const Parameter& parameter = settings::kParameters.at(index);
    const settings::ParameterControls& controls = parameter.controls;
    const settings::ControlSettings shown = settings::Decode(parameter.encoding, value);
    if (controls.box)
        panel.SetChecked(*controls.box, shown.used);
    if (controls.spin)
        panel.SetSpinPosition(*controls.spin, shown.seconds);
    if (controls.list)
        SelectPosition(panel, *controls.list, shown.position);
    if (controls.offList)
        SelectPosition(panel, *controls.offList, shown.offPosition);
    if (controls.box)
        RunUseBoxRule(panel, *controls.box);
}

void ShowSettings(Panel& panel, const settings::SettingsValues& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        ShowSetting(panel, i, values[i]);
}

void ApplySettingsLine(Panel& panel, std::string_view line)
{
    if (const std::optional<settings::LineSetting> setting = settings::SettingOfLine(line))
        ShowSetting(panel, setting->index, setting->value);
}

}  // namespace quivo::panel
