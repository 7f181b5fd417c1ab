// The dialog's edge for the settings: the seventeen values read from the panel's controls and
// shown on them. Nothing else reads or sets the controls of a parameter; everything behind
// the edge takes values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "panel/panel.h"
#include "settings/settings_values.h"

namespace quivo::panel {

/// The values the controls hold now, enabled or not, as a write sends them. A list without
/// a selection gives a value that selects nothing again when shown (an intensity of 8.0, a
/// millisecond remainder of 124, a condition past the list's items), never one nobody chose.
settings::SettingsValues SettingsOnPanel(const Panel& panel);

/// Shows the value of the parameter at `index` (key order) on its controls: a value its list
/// does not offer leaves the list without a selection. A code key also runs its group's
/// enabling, as the user's click on the use box would.
void ShowSetting(Panel& panel, std::size_t index, std::int32_t value);

/// Shows all seventeen values, in key order.
void ShowSettings(Panel& panel, const settings::SettingsValues& values);

/// Applies one line of settings text (without its line end): a line whose key is none of the
/// seventeen, matched exactly, changes nothing.
void ApplySettingsLine(Panel& panel, std::string_view line);

}  // namespace quivo::panel
