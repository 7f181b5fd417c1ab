// Opening a port for this process alone, step by step, shared by the serial device and the
// open diagnosis so that the diagnosis tells about the very steps the device takes.
#pragma once

#include <string>

#include "platform/serial/port_diagnosis.h"
#include "platform/serial/unique_fd_posix.h"

namespace quivo::platform {

/// A port name's device: a name without '/' ("ttyUSB0") names /dev/ttyUSB0, any other is a path.
std::string PortDevicePath(const std::string& portName);

/// The outcome of OpenExclusive: the open descriptor, or none and the failed step.
struct ExclusiveOpen {
    UniqueFd fd;
    PortDiagnosis diagnosis;
};

/// Opens the port read-write, non-blocking, close-on-exec and never as the controlling
/// terminal; makes sure it is a terminal and takes its exclusive advisory lock. The
/// device's settings are not touched.
ExclusiveOpen OpenExclusive(const std::string& portName);

}  // namespace quivo::platform
