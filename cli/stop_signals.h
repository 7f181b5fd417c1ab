// Ctrl-C and the system's other stop requests (SIGTERM and SIGHUP; a console closed, a
// log-off, a shutdown) stop a quivo-cli command the way the operations stop: after the
// exchange under way, with EXIT sent and the port closed, instead of killing the process
// part way into a write and leaving the port in exclusive mode.
#pragma once

#include "operations/stop_request.h"

namespace quivo::cli {

/// The request the stop events set, with the signal's number as the reason (exit 128 + it).
const operations::StopRequest& SignalStop();

/// Passes the system's stop requests to SignalStop (stop_events.h tells which give which
/// reason). Call before any thread is started. 0, or the error code.
int StopOnSignals();

}  // namespace quivo::cli
