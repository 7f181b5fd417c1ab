// The open diagnosis on POSIX systems.
#include <unistd.h>

#include "platform/serial/exclusive_open.h"
#include "platform/serial/port_diagnosis.h"

namespace quivo::platform {

// Closing the descriptor drops its lock too; nothing was set on the device, so there is
// nothing to give back.
PortDiagnosis DiagnosePortOpen(const std::string& portName)
{
    const ExclusiveOpen opened = OpenExclusive(portName);
    if (opened.fd >= 0)
        ::close(opened.fd);
    return opened.diagnosis;
}

}  // namespace quivo::platform
