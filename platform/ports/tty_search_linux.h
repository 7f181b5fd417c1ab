// The Linux port search over directories of the caller's choice, so that tests can lay out
// a sysfs tree of their own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ports/ports.h"

namespace quivo::platform {

/// ListSerialPorts over a tty class directory and a device directory (the real ones are
/// /sys/class/tty and /dev).
std::vector<std::string> ListSerialPortsIn(const std::filesystem::path& ttyClassDir,
                                           const std::filesystem::path& deviceDir);

/// DescribeSerialPorts over the same directories, as ListSerialPortsIn.
std::vector<SerialPortInfo> DescribeSerialPortsIn(const std::filesystem::path& ttyClassDir,
                                                  const std::filesystem::path& deviceDir);

}  // namespace quivo::platform
