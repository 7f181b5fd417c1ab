// The panel's state when the main dialog opens.
#include "panel/start_state.h"

#include "panel/panel_settings.h"
#include "settings/parameter_table.h"

namespace quivo::panel {

void ApplyStartState(Panel& panel)
{
    using enum res::ControlId;
    ShowSettings(panel, settings::kStartValues);
    EnableControls(panel, {ATestStopButton, BTestStopButton, CTestStopButton, BuzzerTestStopButton}, false);
}

}  // namespace quivo::panel
