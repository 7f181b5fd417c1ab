// What Windows' device setup service tells of one serial-port device: the facts discovery
// works from, kept apart from the calls that read them so that the logic can be checked on
// recorded device data on any system.
#pragma once

#include <optional>
#include <string>

namespace quivo::platform {

/// The configuration manager's problem number of a device the user has disabled.
inline constexpr unsigned long kProblemDisabled = 22;

/// One present device of the "Ports" setup class, as the system enumerates it. Texts are
/// UTF-8; any of them is empty when the device does not have it.
struct PortDeviceRecord {
    std::optional<std::string> friendlyName;  // "USB Serial Port (COM3)"; none when unreadable
    std::optional<unsigned long> problem;     // the node's problem number, 0 when it has none;
                                              // none when its status could not be read
    std::string hardwareId;                   // the most specific one: "USB\VID_0403&PID_6001&REV_0600"
    std::string instanceId;                   // "USB\VID_0403&PID_6001\A12345"
    std::string manufacturer;                 // from the driver's setup file: "FTDI"
    std::string description;                  // the device description: "USB Serial Port"
    std::string service;                      // the driver's service: "FTSER2K", "usbser"
};

}  // namespace quivo::platform
