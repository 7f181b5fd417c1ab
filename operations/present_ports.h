// The serial ports present now, as the port list offers them.
#pragma once

#include <vector>

#include "panel/port_list.h"

namespace quivo::operations {

/// Each present port's name with its device's description, in the system's order.
std::vector<panel::PortChoice> PresentPorts();

}  // namespace quivo::operations
