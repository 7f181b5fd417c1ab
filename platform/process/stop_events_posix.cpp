// Stop requests on POSIX: SIGINT, SIGTERM and SIGHUP.
#include "platform/process/stop_events.h"

#include <cerrno>
#include <signal.h>

namespace quivo::platform {
namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

StopHandler stopHandler = nullptr;

// Only the store the handler makes: anything more (a message, closing the port) is not safe
// in a signal handler, and the operation does it itself once it sees the request.
extern "C" void OnStopSignal(int signo)
{
    stopHandler(signo);
}

}  // namespace

int CatchStopEvents(StopHandler handler)
{
    stopHandler = handler;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Reads and writes of the files and the terminal carry on after the handler; the waits
    // that poll(2) does are not restarted, and the serial code retries them itself.
    action.sa_flags = SA_RESTART;
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (int signo : kStopSignals) {
        struct sigaction previous {};
        if (::sigaction(signo, nullptr, &previous) != 0)
            return errno;
        if (previous.sa_handler == SIG_IGN)
            continue;
        if (::sigaction(signo, &action, nullptr) != 0)
            return errno;
        sigaddset(&stopSignals, signo);
    }
    // A mask inherited blocked would leave the program impossible to stop; a signal that
    // was already pending under it arrives here, before anything was sent.
    return ::pthread_sigmask(SIG_UNBLOCK, &stopSignals, nullptr);
}

}  // namespace quivo::platform
