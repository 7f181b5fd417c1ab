// Running one command of quivo-cli on a headless dialog.
#pragma once

#include <ostream>

#include "cli_options.h"
#include "stop_request.h"

namespace quivo::cli {

/// Runs the command against the unit on options.port. Returns the exit status: 0 done,
/// 1 the operation failed (its message is on `status`), 2 the command's arguments are
/// wrong, 128 plus the reason when `stop` was requested (a signal's number: the
/// status a shell shows for a process that signal killed); nothing is then put on `out`.
int RunCommand(const CliOptions& options, std::ostream& out, std::ostream& status,
               const operations::StopRequest* stop = nullptr);

}  // namespace quivo::cli
