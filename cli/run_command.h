// Running one command of quivo-cli on a headless dialog.
#pragma once

#include <ostream>

#include "cli_options.h"

namespace quivo::cli {

/// Runs the command against the unit on options.port. Returns the exit status: 0 done,
/// 1 the operation failed (its message is on `status`).
int RunCommand(const CliOptions& options, std::ostream& out, std::ostream& status);

}  // namespace quivo::cli
