// The state the demo's simulated unit starts in.
#pragma once

#include "sim/simulated_unit.h"

namespace quivo::sim {

/// Gives the unit settings that differ visibly from the dialog's start values (other
/// thresholds, relays B and C used, set times on A, C and the buzzer) yet pass the dialog's
/// checks before a write, a measured maximum and four history events. Sets the working
/// parameters only: the stored copy stays as a new unit's until the demo writes and saves.
void ApplyDemoState(SimulatedUnit& unit);

}  // namespace quivo::sim
