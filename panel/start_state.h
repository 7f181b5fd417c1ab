// The panel's state when the main dialog opens.
#pragma once

#include "panel/panel.h"

namespace quivo::panel {

/// The parameter table's start values on the panel, with the enabling they give (A relay,
/// buzzer and recording used; B and C not; 4.5 / 2.5 / 1.4 thresholds; recording 2.5 to 1.0;
/// 60 s in every set-time field), and the stop buttons of the tests disabled.
void ApplyStartState(Panel& panel);

}  // namespace quivo::panel
