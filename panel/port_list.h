// Filling the port list (PortList) with the ports found, a pinned port first.
#pragma once

#include <string>
#include <vector>

#include "panel/panel.h"

namespace quivo::panel {

/// Rebuilds PortList: pinnedFirst (when not empty) and then the discovered ports in their
/// order, pinnedFirst not twice; selects the first entry, or nothing in an empty list.
/// Other equal names stay, since two devices may well show the same name.
void OnBnClickedButtonGetPort(Panel& panel, const std::vector<std::string>& discovered, const std::string& pinnedFirst);

}  // namespace quivo::panel
