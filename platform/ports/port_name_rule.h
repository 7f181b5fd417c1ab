// How a port device's friendly name ("USB Serial Port (COM3)") becomes the port name.
#pragma once

#include <string>

namespace quivo::platform {

/// Cuts everything before the first "COM" (case-sensitive) and removes every ')':
/// "USB Serial Port (COM3)" gives "COM3"; a name without "COM" keeps all but its ')'s,
/// so "Printer Port (LPT1)" gives "Printer Port (LPT1".
std::string PortNameFromFriendlyName(std::string friendlyName);

}  // namespace quivo::platform
