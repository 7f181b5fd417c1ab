// The panel's start values.
#include "operations/start_values.h"

#include "settings/panel_binding.h"

namespace quivo::operations {

StartValues::StartValues(const panel::Panel& panel) : startText_(settings::BuildSettingsText(panel)) {}

bool StartValues::Untouched(const panel::Panel& panel) const
{
    // Compares the settings text built from the panel, so a value changed and then changed back
    // still counts as untouched.
    return !chosen_ && settings::BuildSettingsText(panel) == startText_;
}

}  // namespace quivo::operations
