// Why a port cannot be opened, in words a user can act on.
#pragma once

#include <string>

namespace quivo::platform {

/// The step of opening a port that failed.
enum class PortProblem {
    None,          // the port opens and can be had for this process alone
    Missing,       // no such device, or its hardware is gone
    Permission,    // the user may not open it
    Busy,          // another program (or port object) holds it
    NotATerminal,  // it opens, but is no serial port
    Other,         // any other failure; the error tells which
};

struct PortDiagnosis {
    PortProblem problem = PortProblem::None;
    int error = 0;  // the system's error code of the failed step (errno; GetLastError on Windows); 0 for None
};

/// Tries the steps SerialDevice::Open takes, with the same name rule, and says which one
/// failed. The port is closed again at once; its settings are left as they were.
PortDiagnosis DiagnosePortOpen(const std::string& portName);

/// One line in Japanese for the user; empty for None.
std::string PortProblemText(const PortDiagnosis& diagnosis);

}  // namespace quivo::platform
