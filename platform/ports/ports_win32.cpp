// The serial ports present on a Windows system.
#include "platform/ports/ports_win32.h"
#include "platform/ports/windows_logic/port_discovery_pass.h"

namespace quivo::platform {

std::vector<SerialPortInfo> DescribeSerialPorts()
{
    return DiscoverPorts(ReadPortDevices(), ReadMappedPortNames());
}

std::vector<std::string> ListSerialPorts()
{
    std::vector<std::string> names;
    for (SerialPortInfo& port : DescribeSerialPorts())
        names.push_back(std::move(port.path));
    return names;
}

}  // namespace quivo::platform
