// Running one command of quivo-cli on headless dialogs: the dialog's own operations, on an
// in-memory panel in its start state, one panel per operation.
#pragma once

#include <istream>
#include <ostream>

#include "cli/cli_options.h"
#include "operations/stop_request.h"

namespace quivo::cli {

/// What the command may know of the terminal it runs at.
struct Terminal {
    bool statusIsTerminal = false;  // progress goes to the status stream only when a person watches it
    bool inputIsTerminal = false;   // questions are asked only when a person can answer
    std::istream* answers = nullptr;
};

/// Runs the command (options.port already chosen for commands that talk to a unit, or
/// empty to choose one). What the command reads goes to `out`, every message to `status`.
/// Returns the exit status of exit_codes.h; 128 plus the reason when `stop` was requested
/// (then nothing is put on `out`).
int RunCommand(const CliOptions& options, std::ostream& out, std::ostream& status,
               const operations::StopRequest* stop = nullptr, const Terminal& terminal = {});

}  // namespace quivo::cli
