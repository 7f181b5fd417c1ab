// The two conversions between the panel's controls and settings text.
#include "settings/panel_binding.h"

#include <climits>

#include "panel/option_enabling.h"
#include "settings/parameter_table.h"
#include "settings/settings_line.h"

namespace quivo::settings {
namespace {

using panel::ControlId;
using panel::Panel;

// A position no list can have selects nothing, as any other out-of-range value does.
void SelectPosition(Panel& panel, ControlId list, std::int64_t position)
{
    // Positions below zero or past INT_MAX become -1 rather than being narrowed; Intensity
    // decoding of a value near INT32_MIN gives 79 − value, which exceeds INT_MAX.
    panel.SetSelection(list, position < 0 || position > INT_MAX ? -1 : static_cast<int>(position));
}

// A use box's group follows its tick as it does after the user's click.
void RunUseBoxRule(Panel& panel, ControlId box)
{
    // Every rule listed for this box runs, in the list's order; a box with no rule changes nothing
    // more.
    for (const panel::OptionRule& rule : panel::UseBoxRules())
        if (rule.control == box)
            rule.rule(panel);
}

std::int32_t ValueOf(const Panel& panel, const Parameter& parameter)
{
    // Only the controls the parameter names are read; the rest keep ControlReading's zero and
    // false, which its encoding never uses.
    const ParameterControls& controls = parameter.controls;
    ControlReading reading;
    if (controls.box)
        reading.used = panel.Checked(*controls.box) != 0;
    if (controls.list)
        reading.position = panel.Selection(*controls.list);
    if (controls.offList)
        reading.offPosition = panel.Selection(*controls.offList);
    if (controls.spin)
        reading.seconds = panel.SpinPosition(*controls.spin);
    return Encode(parameter.encoding, reading);
}

void ApplyValue(Panel& panel, const Parameter& parameter, std::int32_t value)
{
    const ParameterControls& controls = parameter.controls;
    const ControlSettings settings = Decode(parameter.encoding, value);
    if (controls.box)
        panel.SetChecked(*controls.box, settings.used);
    if (controls.spin)
        panel.SetSpinPosition(*controls.spin, settings.seconds);
    if (controls.list)
        SelectPosition(panel, *controls.list, settings.position);
    if (controls.offList)
        SelectPosition(panel, *controls.offList, settings.offPosition);
    // The enabling rule runs last, once the tick it follows and the value's lists and spin are
    // already set.
    if (controls.box)
        RunUseBoxRule(panel, *controls.box);
}

}  // namespace

std::string BuildSettingsText(const Panel& panel)
{
    std::string text;
    // One line per table row, in key order, read from each row's controls whether enabled or not.
    for (const Parameter& parameter : kParameters)
        text += FormatSettingsLine(parameter.key, ValueOf(panel, parameter));
    return text;
}

void ApplySettingsLine(Panel& panel, std::string line)
{
    const SettingsLine split = SplitSettingsLine(line);
    // A key matching no row leaves the panel untouched, so ApplyValue only ever gets a valid table
    // row.
    if (const auto index = ParameterIndex(split.key))
        ApplyValue(panel, kParameters[*index], split.value);
}

ReadStatus ApplySettingsFile(Panel& panel, TextFileReader& file)
{
    std::string line;
    ReadStatus status;
    // Stops at the first status other than Line and returns it, so End or Error reaches the caller
    // while earlier lines stay applied.
    while ((status = file.ReadLine(line)) == ReadStatus::Line)
        ApplySettingsLine(panel, line);
    return status;
}

}  // namespace quivo::settings
