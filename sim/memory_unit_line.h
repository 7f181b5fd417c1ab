// The unit's line as a serial port in memory, registered under a name of its own.
#pragma once

#include <memory>

#include "platform/serial/line_end.h"

namespace quivo::sim {

/// A memory line whose port SerialDevice opens by the line's host name ("SIM1", "SIM2", ...,
/// a new one for every line in the process) until the line is destroyed.
std::unique_ptr<platform::LineEnd> OpenMemoryUnitLine();

}  // namespace quivo::sim
