// The open diagnosis on Windows.
#include "platform/serial/port_diagnosis.h"
#include "platform/serial/port_open_win32.h"

namespace quivo::platform {

// The handle closes as the opening goes out of scope; nothing was set on the port, so there
// is nothing to give back.
PortDiagnosis DiagnosePortOpen(const std::string& portName)
{
    return OpenPortHandle(portName).diagnosis;
}

}  // namespace quivo::platform
