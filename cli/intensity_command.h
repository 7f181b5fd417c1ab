// quivo-cli intensity: the instrumental intensity of a strong-motion record by the agency's
// method, its peak accelerations and the peak of its real-time intensity course, as text or
// as JSON for scripts. Talks to no unit.
#pragma once

#include <ostream>

#include "cli/cli_options.h"
#include "cli/console_boxes.h"

namespace quivo::cli {

/// Runs `intensity FILE... [--json]` on the record the files make. Returns the exit status
/// of exit_codes.h: a file that is no record is refused (kExitRefused) with its name, line
/// and reason.
int RunIntensity(const CliOptions& options, std::ostream& out, ConsoleBoxes& boxes);

}  // namespace quivo::cli
