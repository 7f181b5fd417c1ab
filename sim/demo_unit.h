// The state the demo's simulated unit starts in.
#pragma once

#include <memory>

#include "sim/simulated_unit.h"

namespace quivo::sim {

/// Gives the unit settings that differ visibly from the dialog's start values (other
/// thresholds, relays B and C used, set times on A, C and the buzzer) yet pass the dialog's
/// checks before a write, a measured maximum and four history events. Sets the working
/// parameters only: the stored copy stays as a new unit's until the demo writes and saves.
void ApplyDemoState(SimulatedUnit& unit);

/// The unit of a dialog started with --demo: in the demo state and started on the system's
/// default line (a pseudo-terminal on Linux, a port in memory on Windows). Nothing when it
/// could not start. Every demo starts from this state: the unit lives in memory only.
std::unique_ptr<SimulatedUnit> StartDemoUnit();

/// How the port list describes the demo unit's line.
inline constexpr const char* kDemoPortDescription = "デモ用の模擬装置";

}  // namespace quivo::sim
