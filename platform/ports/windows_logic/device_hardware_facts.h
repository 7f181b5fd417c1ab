// The hardware facts of a Windows port device (USB ids, serial number, driver) taken from
// its record.
#pragma once

#include <string>

#include "platform/ports/ports.h"
#include "platform/ports/windows_logic/setup_device_record.h"

namespace quivo::platform {

/// The port `path` with what `device` tells of its hardware: vendor and product ids from the
/// hardware id ("USB\VID_0403&PID_6001" gives "0403" and "6001"), the serial number where the
/// instance id carries the USB device's own, manufacturer, description and service.
SerialPortInfo PortInfoFromRecord(const PortDeviceRecord& device, std::string path);

}  // namespace quivo::platform
