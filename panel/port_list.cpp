// Filling the port list (PortList) with the ports found, a pinned port first.
#include "panel/port_list.h"

namespace quivo::panel {

void OnBnClickedButtonGetPort(Panel& panel, const std::vector<std::string>& discovered, const std::string& pinnedFirst)
{
    std::vector<std::string> entries;
    if (!pinnedFirst.empty())
        entries.push_back(pinnedFirst);
    for (const std::string& port : discovered)
        if (pinnedFirst.empty() || port != pinnedFirst)
            entries.push_back(port);
    panel.SetItems(ControlId::PortList, entries);
    panel.SetSelection(ControlId::PortList, 0);
}

}  // namespace quivo::panel
