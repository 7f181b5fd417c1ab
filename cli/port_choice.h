// Which port a command talks to when none is named on the command line.
#pragma once

#include <string>
#include <vector>

namespace quivo::cli {

struct PortChoice {
    std::string port;   // empty when none could be chosen
    std::string error;  // why, listing what is there
    int exitStatus = 0;
};

/// The port named by --port, else by the environment variable QUIVO_PORT (`fromEnvironment`,
/// null when unset), else the only port present.
PortChoice ChoosePort(const std::string& given, const char* fromEnvironment, const std::vector<std::string>& present);

}  // namespace quivo::cli
