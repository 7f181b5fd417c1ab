// The serial ports present now, as the port list offers them.
#include "operations/present_ports.h"

#include "platform/ports/ports.h"

namespace quivo::operations {

std::vector<panel::PortChoice> PresentPorts()
{
    std::vector<panel::PortChoice> ports;
    for (const platform::SerialPortInfo& info : platform::DescribeSerialPorts())
        ports.push_back({info.path, platform::PortDescription(info)});
    return ports;
}

}  // namespace quivo::operations
