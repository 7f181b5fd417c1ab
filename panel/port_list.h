// Filling the port list (PortList) with the ports found, a pinned port first.
#pragma once

#include <string>
#include <vector>

#include "panel/panel.h"

namespace quivo::panel {

/// A port as the list offers it: the name the operations open, and what the system knows
/// of its device ("" when nothing).
struct PortChoice {
    std::string name;
    std::string description;

    bool operator==(const PortChoice&) const = default;
};

/// Rebuilds PortList: pinnedFirst (when its name is not empty) and then the discovered ports
/// in their order, the pinned name not twice; each entry with its description (the pinned
/// port's own, else the one discovery gave for that name). Other equal names stay, since two
/// devices may well show the same name.
/// Selects the first port whose name was not in the list before (a cable plugged in since the
/// last fill, or every port at the first fill), else the port selected before when it is still
/// there, else the first entry; an empty list has no selection.
void OnBnClickedButtonGetPort(Panel& panel, const std::vector<PortChoice>& discovered, const PortChoice& pinnedFirst);

}  // namespace quivo::panel
