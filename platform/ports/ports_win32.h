// What Windows reports of its serial ports, read by the system's own calls: the raw facts
// the port discovery pass works from.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/ports/windows_logic/setup_device_record.h"

namespace quivo::platform {

/// GUID_DEVCLASS_PORTS, the setup class "Ports" (serial and printer ports). Written out here
/// because mingw's <devguid.h> declares it without a definition to link against.
inline constexpr GUID kPortsClass = {0x4d36e978, 0xe325, 0x11ce, {0xbf, 0xc1, 0x08, 0x00, 0x2b, 0xe1, 0x03, 0x18}};

/// The present devices of the "Ports" setup class in the order the device setup service
/// enumerates them. Empty when the service gives no device set. Wine's service has no port
/// devices of its own: it lists only device nodes that programs have registered.
std::vector<PortDeviceRecord> ReadPortDevices();

/// The device names the system maps that may be serial ports: every MS-DOS device name
/// (QueryDosDeviceW) and every port name serial drivers have registered
/// (HKLM\HARDWARE\DEVICEMAP\SERIALCOMM), unfiltered and unordered.
std::vector<std::string> ReadMappedPortNames();

}  // namespace quivo::platform
