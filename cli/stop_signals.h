// Ctrl-C, SIGTERM and SIGHUP stop a quivo-cli command the way the operations stop: after
// the exchange under way, with EXIT sent and the port closed, instead of killing the
// process part way into a write and leaving the port in exclusive mode.
#pragma once

#include "stop_request.h"

namespace quivo::cli {

/// The request the three signals set, with the signal's number as the reason.
const operations::StopRequest& SignalStop();

/// Installs the handlers and lets the three signals through. Call before any thread is
/// started, so that every thread inherits the unblocked mask. A signal the starting program
/// set to be ignored (nohup, a shell's background job) stays ignored. False when a handler
/// could not be installed.
bool StopOnSignals();

}  // namespace quivo::cli
