// One pass of port discovery on Windows over what the system reports: the port devices of
// the device setup service, then the COM ports the system maps. Plain logic, so that it can
// be checked on recorded device data on any system.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ports/ports.h"
#include "platform/ports/windows_logic/setup_device_record.h"

namespace quivo::platform {

/// Appends one port to the list a pass builds; false when the list could not take it.
using PortInserter = std::function<bool(std::vector<SerialPortInfo>& list, const SerialPortInfo& port)>;

/// The inserter of a real pass: it fails only when memory runs out.
bool AppendPort(std::vector<SerialPortInfo>& list, const SerialPortInfo& port) noexcept;

/// The ports of one pass. First one per device record, in the records' order, named by its
/// friendly name through PortNameFromFriendlyName; a device is left out when it is disabled,
/// when its status could not be read, or when it has no friendly name. Equal names from two
/// devices both stay. Then the COM ports among `mappedNames` that no device gave, in numbering
/// order. Once an insertion fails, the rest of the pass inserts nothing, so the list stays
/// the start of what a whole pass would give.
std::vector<SerialPortInfo> DiscoverPorts(const std::vector<PortDeviceRecord>& devices,
                                          const std::vector<std::string>& mappedNames,
                                          const PortInserter& insert = AppendPort);

}  // namespace quivo::platform
