// Ctrl-C, SIGTERM and SIGHUP as stop requests.
#include "stop_signals.h"

#include <cerrno>
#include <signal.h>

namespace quivo::cli {
namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

operations::StopRequest signalStop;

// Only the lock-free store: anything more (a message, closing the port) is not safe in a
// handler, and the operation does it itself once it sees the request.
extern "C" void OnStopSignal(int signo)
{
    signalStop.Request(signo);
}

}  // namespace

const operations::StopRequest& SignalStop()
{
    return signalStop;
}

bool StopOnSignals()
{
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
            return false;
        if (previous.sa_handler == SIG_IGN)
            continue;
        if (::sigaction(signo, &action, nullptr) != 0)
            return false;
        sigaddset(&stopSignals, signo);
    }
    // A mask inherited blocked would leave the command impossible to stop; a signal that
    // was already pending under it arrives here, before anything was sent.
    errno = ::pthread_sigmask(SIG_UNBLOCK, &stopSignals, nullptr);
    return errno == 0;
}

}  // namespace quivo::cli
