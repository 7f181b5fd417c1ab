// The serial ports for the command line: a listing with what the system knows of each.
#pragma once

#include <string>
#include <vector>

#include "platform/ports/ports.h"

namespace quivo::cli {

/// One line per port: its path, a tab, its description. What the device reports is shown
/// with its control characters and bytes that are no UTF-8 escaped ("\x1B").
std::string PortListingText(const std::vector<platform::SerialPortInfo>& ports);

/// The same as a JSON array of objects (valid UTF-8 whatever the device reports).
std::string PortListingJson(const std::vector<platform::SerialPortInfo>& ports);

}  // namespace quivo::cli
