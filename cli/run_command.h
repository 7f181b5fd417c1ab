// Running one command of quivo-cli on headless dialogs: the dialog's own operations, on an
// in-memory panel in its start state, one panel per operation.
#pragma once

#include <functional>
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

/// Where a command's reading goes: put on `stream` (the log as it reads the record, every
/// other command once it has gone through); `finish` then writes out what is left and tells
/// 0, or the system's error number of the first write that failed.
struct CommandOutput {
    std::ostream& stream;
    std::function<int()> finish;
};

/// Runs the command (options.port already chosen for commands that talk to a unit, or
/// empty to choose one). What the command reads goes to `out` (nothing of a command that
/// failed or was stopped), every message to `status`. Returns the exit status of
/// exit_codes.h, kExitLocalFile when `out` failed; 128 plus the reason when `stop` was
/// requested. The work record is written last, with that status.
int RunCommand(const CliOptions& options, const CommandOutput& out, std::ostream& status,
               const operations::StopRequest* stop = nullptr, const Terminal& terminal = {});

}  // namespace quivo::cli
