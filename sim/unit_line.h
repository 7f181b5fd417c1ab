// The simulated unit's side of the line to its host: a pseudo-terminal on POSIX systems,
// or a serial port in memory that the link opens by name.
#pragma once

#include <memory>

#include "platform/serial/line_end.h"
#include "sim/simulated_unit.h"

namespace quivo::sim {

/// The line of that kind, opened, the unit at its far end; null when the system has none to give.
std::unique_ptr<platform::LineEnd> OpenUnitLine(Line line);

}  // namespace quivo::sim
