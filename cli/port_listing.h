// The serial ports for the command line: their paths, a listing with what the system knows
// of each, and why a port did not open.
#pragma once

#include <string>
#include <vector>

namespace quivo::cli {

/// The ports present, in the system's order.
std::vector<std::string> ListPortPaths();

/// One line per port: its path, a tab, its description.
std::string PortListingText();

/// The same as a JSON array of objects.
std::string PortListingJson();

/// Why `port` cannot be opened, in one line; empty when nothing more can be said.
std::string PortOpenProblemText(const std::string& port);

}  // namespace quivo::cli
