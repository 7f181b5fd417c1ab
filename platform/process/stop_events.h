// The system's requests to stop the program (Ctrl-C, a terminal or console going away, the
// system shutting down), handed to the program as stop reasons instead of ending it at once.
#pragma once

namespace quivo::platform {

/// Called with the reason of a stop, a signal's number: 2 an interrupt from the keyboard,
/// 1 the terminal or console going away, 15 a request to terminate. It runs in a signal
/// handler (POSIX) or on a thread of the system's (Windows): it may only store the reason.
using StopHandler = void (*)(int reason);

/// Passes the system's stop requests to `handler` from now on. Call before any thread is
/// started. A request the starting program had set to be ignored (nohup, a background job,
/// a process group started with Ctrl-C disabled) stays ignored. 0, or the error code.
///
/// POSIX: SIGINT, SIGTERM and SIGHUP, their numbers as reasons; the three are unblocked.
/// Windows: Ctrl-C and Ctrl-Break give 2; closing the console gives 1; logging off and
/// shutting down give 15. The system ends the process once the handler returns from one of
/// the last three, so the handler waits up to kStopGraceMs first: time for the operation to
/// finish its exchange and send EXIT, after which the program's own end comes first.
int CatchStopEvents(StopHandler handler);

/// How long a console close, log-off or shutdown is held back for the operation to end.
/// Windows ends the process by force some 5 seconds after such an event.
inline constexpr unsigned kStopGraceMs = 4000;

}  // namespace quivo::platform
