// What a front-end gives the core.
#include "operations/front_end.h"

#include "panel/panel_settings.h"

namespace quivo::operations {

void OpenPreview(FrontEnd& frontEnd)
{
    frontEnd.Preview().Open([&controls = frontEnd.Controls()] { return panel::SettingsOnPanel(controls); });
}

}  // namespace quivo::operations
