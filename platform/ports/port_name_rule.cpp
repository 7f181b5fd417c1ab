// How a port device's friendly name becomes the port name.
#include "platform/ports/port_name_rule.h"

#include <algorithm>

namespace quivo::platform {

std::string PortNameFromFriendlyName(std::string friendlyName)
{
    if (const auto com = friendlyName.find("COM"); com != std::string::npos)
        friendlyName.erase(0, com);
    std::erase(friendlyName, ')');
    return friendlyName;
}

}  // namespace quivo::platform
