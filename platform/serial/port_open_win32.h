// Opening a COM port for this process alone, step by step, shared by the serial device and
// the open diagnosis so that the diagnosis tells about the very steps the device takes.
#pragma once

#include <string>

#include "platform/serial/port_diagnosis.h"
#include "platform/serial/unique_handle_win32.h"

namespace quivo::platform {

/// The outcome of OpenPortHandle: an open port, or an empty handle and the failed step.
struct PortOpening {
    UniqueHandle port;
    PortDiagnosis diagnosis;
};

/// Opens the port named "COM3" (any number, COM10 and above included) as \\.\COM3, or a name
/// that already starts with "\\" as it is: read and write, no sharing, for overlapped
/// transfers; then makes sure it is a serial port by reading its settings, which stay as
/// they were.
PortOpening OpenPortHandle(const std::string& portName);

}  // namespace quivo::platform
