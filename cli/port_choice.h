// Which port a command talks to when none is named on the command line, and how a message
// names a command on that port.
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

/// "quivo-cli COMMAND -p PORT": a command the user can run as shown to reach the same unit,
/// with the port named, since the one chosen without -p would not be chosen again. A name a
/// shell would split or expand is quoted.
std::string CommandOnPort(const std::string& command, const std::string& port);

}  // namespace quivo::cli
