// Filling the port list (PortList) with the ports found, a pinned port first.
#include "panel/port_list.h"

#include <algorithm>

namespace quivo::panel {
namespace {

// Keeps the discovered order, drops every entry with the pinned name and puts the pinned port at
// the front, even when discovery did not find it.
std::vector<PortChoice> ListedPorts(const std::vector<PortChoice>& discovered, const PortChoice& pinnedFirst)
{
    if (pinnedFirst.name.empty())
        return discovered;
    // A copy, so that an empty pinned description can take the one discovery gave for that name.
    PortChoice pinned = pinnedFirst;
    std::vector<PortChoice> listed;
    for (const PortChoice& port : discovered) {
        if (port.name != pinned.name)
            listed.push_back(port);
        else if (pinned.description.empty())
            pinned.description = port.description;
    }
    listed.insert(listed.begin(), pinned);
    return listed;
}

int Position(const std::vector<std::string>& names, const std::string& name)
{
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// Returns the first name missing from the old list. For example, before {COM1} and now {COM1,
// COM3} gives 1. Otherwise it returns the old selection's position, or 0.
int ChosenPosition(const std::vector<std::string>& names, const std::vector<std::string>& before,
                   const std::string& selectedBefore)
{
    for (std::size_t i = 0; i < names.size(); ++i)
        if (Position(before, names[i]) < 0)
            return static_cast<int>(i);
    // An empty old text means nothing was selected, so it is not looked up among the names.
    const int kept = selectedBefore.empty() ? -1 : Position(names, selectedBefore);
    return kept >= 0 ? kept : 0;
}

}  // namespace

void OnBnClickedButtonGetPort(Panel& panel, const std::vector<PortChoice>& discovered, const PortChoice& pinnedFirst)
{
    // The old items and selection must be read before SetItems replaces them.
    const std::vector<std::string> before = panel.Items(res::ControlId::PortList);
    const std::string selectedBefore = panel.Text(res::ControlId::PortList);

    std::vector<std::string> names;
    std::vector<std::string> descriptions;
    for (const PortChoice& port : ListedPorts(discovered, pinnedFirst)) {
        names.push_back(port.name);
        descriptions.push_back(port.description);
    }
    panel.SetItems(res::ControlId::PortList, names);
    panel.SetItemDescriptions(res::ControlId::PortList, descriptions);
    panel.SetSelection(res::ControlId::PortList, ChosenPosition(names, before, selectedBefore));
}

}  // namespace quivo::panel
