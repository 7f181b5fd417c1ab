// Stop requests on Windows: the console's control events.
#include "platform/process/stop_events.h"

#include <windows.h>

namespace quivo::platform {
namespace {

StopHandler stopHandler = nullptr;

// Runs on a thread the system starts for the event, while the operation goes on.
BOOL WINAPI OnConsoleControl(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
        // Both keys are the user's interrupt, as Ctrl-C is on POSIX, so scripts see 130.
        stopHandler(2);
        return TRUE;
    case CTRL_CLOSE_EVENT:
        // The console going away is a hang-up of the terminal.
        stopHandler(1);
        break;
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        stopHandler(15);
        break;
    default:
        return FALSE;
    }
    // Returning lets the system end the process; until then the operation may finish its
    // exchange and send EXIT, and when main returns first the process ends with its status.
    ::Sleep(kStopGraceMs);
    return TRUE;
}

}  // namespace

int CatchStopEvents(StopHandler handler)
{
    stopHandler = handler;
    // A process started with Ctrl-C disabled keeps it so: the system does not call handlers
    // for an ignored Ctrl-C, and nothing here turns it back on.
    return ::SetConsoleCtrlHandler(OnConsoleControl, TRUE) ? 0 : static_cast<int>(::GetLastError());
}

}  // namespace quivo::platform
