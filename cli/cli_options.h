// The command line of quivo-cli.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "control_id.h"

namespace quivo::cli {

struct CliOptions {
    std::string command;            // read, write, clear-max, delete-history, pc-exit, test, export
    std::vector<std::string> args;  // the command's own arguments
    std::string port;               // --port PATH
    bool demo = false;              // --demo: a simulated unit started for the run
};

/// The options, or nothing (with `error` set) when the command line is not understood.
std::optional<CliOptions> ParseCliOptions(const std::vector<std::string>& argv, std::string& error);

/// The usage text.
const char* CliUsage();

}  // namespace quivo::cli
