// The panel's start values: nobody chose them for a unit, so a write of them is asked for
// once more.
#pragma once

#include "settings/settings_values.h"

namespace quivo::operations {

/// Tells whether the panel still holds the values the dialog opened with. The dialog makes
/// one when its panel is in its start state and keeps it as long as it runs.
class StartValues {
public:
    /// Records the settings as they stand now, in the start state.
    explicit StartValues(const settings::SettingsValues& settings) : start_(settings) {}

    /// A read from the unit or an import put values on the panel.
    void MarkChosen() { chosen_ = true; }

    /// True while no read or import put values on the panel and the user changed none of
    /// the start values (a value changed and changed back counts as untouched).
    bool Untouched(const settings::SettingsValues& settings) const { return !chosen_ && settings == start_; }

private:
    settings::SettingsValues start_;
    bool chosen_ = false;
};

}  // namespace quivo::operations
