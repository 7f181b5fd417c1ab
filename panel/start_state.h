// The panel's state when the main dialog opens.
#pragma once

#include "panel/panel.h"

namespace quivo::panel {

/// Ticks, selections, set times and disabled controls of a freshly opened dialog: A relay,
/// buzzer and recording used; B and C not; 4.5 / 2.5 / 1.4 thresholds; recording 2.5 to 1.0;
/// 60 s in every set-time field; the stop buttons of the tests disabled.
/// Gives the same enabled states as the option rules would for these ticks and selections.
void ApplyStartState(Panel& panel);

}  // namespace quivo::panel
