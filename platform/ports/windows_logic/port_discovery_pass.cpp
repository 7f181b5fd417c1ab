// One pass of port discovery on Windows over the port devices and the mapped COM ports.
//
// The device setup service is the source the port list is built from: its order is the
// order the user knows from the device manager, and it names printer ports of the class too.
// It does not know every port, though. Wine's setup service lists no COM port at all, while
// Wine maps each port it has (HKLM\Software\Wine\Ports, its own serial devices); on Windows
// a port made by a driver without a device node of the "Ports" class (virtual and older
// ports) has a name the system maps but no device record; and a port device whose friendly
// name cannot be read is left out of the device walk. So the ports the system maps and no
// device named follow the devices' ports, in numbering order. A disabled device's driver
// is stopped and maps no port, so it does not come back through the mapped names.
#include "platform/ports/windows_logic/port_discovery_pass.h"

#include <algorithm>
#include <new>

#include "platform/ports/port_name_rule.h"
#include "platform/ports/windows_logic/device_hardware_facts.h"
#include "platform/ports/windows_logic/mapped_com_ports.h"

namespace quivo::platform {
namespace {

// A device with any other problem (a missing driver, say) stays: the port is there, and the
// user sees it in the device manager under that name. Without a friendly name there is no
// port name to give.
bool Counts(const PortDeviceRecord& device)
{
    return device.problem && *device.problem != kProblemDisabled && device.friendlyName;
}

}  // namespace

bool AppendPort(std::vector<SerialPortInfo>& list, const SerialPortInfo& port) noexcept
{
    try {
        list.push_back(port);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

std::vector<SerialPortInfo> DiscoverPorts(const std::vector<PortDeviceRecord>& devices,
                                          const std::vector<std::string>& mappedNames, const PortInserter& insert)
{
    std::vector<SerialPortInfo> ports;
    // Once an insertion has failed nothing more goes in, so the list never has a hole in it.
    bool insertionFailed = false;
    const auto add = [&](const SerialPortInfo& port) { insertionFailed = insertionFailed || !insert(ports, port); };
    for (const PortDeviceRecord& device : devices) {
        if (Counts(device))
            add(PortInfoFromRecord(device, PortNameFromFriendlyName(*device.friendlyName)));
    }
    for (const std::string& name : ComPortsInNumberingOrder(mappedNames)) {
        if (std::none_of(ports.begin(), ports.end(), [&](const SerialPortInfo& port) { return port.path == name; }))
            add(SerialPortInfo{name, {}, {}, {}, {}, {}, {}});
    }
    return ports;
}

}  // namespace quivo::platform
