// The open diagnosis on POSIX systems.
#include "platform/serial/exclusive_open.h"
#include "platform/serial/port_diagnosis.h"

namespace quivo::platform {

// Closing the descriptor drops its lock too; nothing was set on the device, so there is
// nothing to give back.
PortDiagnosis DiagnosePortOpen(const std::string& portName)
{
    return OpenExclusive(portName).diagnosis;
}

}  // namespace quivo::platform
