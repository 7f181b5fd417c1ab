// The command line of the quivo dialog program, the same on every system:
// quivo [--demo] [--port NAME] | --help | --version; its usage in the words of each system.
#pragma once

#include <string>
#include <vector>

namespace quivo::panel {

struct LaunchOptions {
    bool demo = false;     // run a simulated unit in the process and list its port first
    std::string port;      // a port to list first, also when the system does not report it
    bool help = false;     // print the usage and end
    bool version = false;  // print the version and end
    std::string error;     // what is wrong with the command line; empty when nothing is
};

/// Reads the arguments after the program name (UTF-8).
LaunchOptions ParseLaunchOptions(const std::vector<std::string>& arguments);

/// The system whose words the usage speaks.
enum class LaunchSystem {
    Linux,    // a desktop environment, a terminal, /dev/ttyUSB0
    Windows,  // the Start menu, the command prompt, COM3
};

/// The usage text, in the words of `system`.
const char* LaunchUsage(LaunchSystem system);

/// The line `quivo --version` prints, with its line end.
std::string VersionLine();

}  // namespace quivo::panel
