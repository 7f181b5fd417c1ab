// What an operation reads from its front-end and shows there.
#include "operations/unit_view.h"

#include "settings/settings_line.h"

namespace quivo::operations {

void ShowSettingsLine(UnitView& unit, std::string_view line)
{
    if (const std::optional<settings::LineSetting> setting = settings::SettingOfLine(line))
        unit.ShowSetting(setting->index, setting->value);
}

}  // namespace quivo::operations
