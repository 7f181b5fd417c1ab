// The COM ports among the device names Windows maps, in numbering order.
#pragma once

#include <string>
#include <vector>

namespace quivo::platform {

/// The names of the form COM and a number ("COM3", "com12") among `names`, written "COM3",
/// each once, ordered by their number: COM2 before COM10. Other names (drives, "LPT1",
/// "CNCA0") are left out.
std::vector<std::string> ComPortsInNumberingOrder(const std::vector<std::string>& names);

}  // namespace quivo::platform
