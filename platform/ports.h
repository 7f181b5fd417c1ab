// The serial ports present on this computer, as the port list offers them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quivo::platform {

/// Paths of the serial-port devices present now, in the system's numbering order; each one
/// is a name that SerialPort can open. Empty when there are none or the system says nothing.
std::vector<std::string> ListSerialPorts();

/// The same search over a tty class directory and a device directory of the caller's choice
/// (the real ones are /sys/class/tty and /dev); tests give it a tree of their own.
std::vector<std::string> ListSerialPortsIn(const std::filesystem::path& ttyClassDir,
                                           const std::filesystem::path& deviceDir);

}  // namespace quivo::platform
