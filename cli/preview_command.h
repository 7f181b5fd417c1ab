// quivo-cli preview: what a settings file's unit would do in an earthquake, from the
// behaviour preview, as text, as JSON for scripts, or as an SVG picture. Talks to no unit.
#pragma once

#include <ostream>

#include "cli/cli_options.h"
#include "cli/console_boxes.h"

namespace quivo::cli {

/// Runs `preview FILE.csv [--course NAME | --course-file F.csv] [-o OUT.svg] [--json]`:
/// the timeline in words or as JSON on `out`, the picture to -o. Returns the exit status
/// of exit_codes.h.
int RunPreview(const CliOptions& options, std::ostream& out, ConsoleBoxes& boxes);

}  // namespace quivo::cli
