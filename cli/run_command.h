// Running one command of quivo-cli on headless dialogs: the dialog's own operations, on an
// in-memory panel in its start state, one panel per operation.
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string_view>

#include "cli/cli_options.h"
#include "operations/stop_request.h"

namespace quivo::cli {

/// What the command may know of the terminal it runs at.
struct Terminal {
    bool statusIsTerminal = false;  // progress goes to the status stream only when a person watches it
    bool inputIsTerminal = false;   // questions are asked only when a person can answer
    std::istream* answers = nullptr;
};

/// Puts out what the command read, all at once: 0, or the system's error number when it
/// could not be written whole.
using OutputSink = std::function<int(std::string_view reading)>;

/// Runs the command (options.port already chosen for commands that talk to a unit, or
/// empty to choose one). What the command reads goes to `out` once the command has gone
/// through (not at all when it failed or was stopped), every message to `status`. Returns
/// the exit status of exit_codes.h, kExitLocalFile when `out` failed; 128 plus the reason
/// when `stop` was requested. The work record is written last, with that status.
int RunCommand(const CliOptions& options, const OutputSink& out, std::ostream& status,
               const operations::StopRequest* stop = nullptr, const Terminal& terminal = {});

}  // namespace quivo::cli
