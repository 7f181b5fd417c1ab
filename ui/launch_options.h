// The command line of the quivo program: quivo [--demo] [--port PATH].
#pragma once

#include <string>
#include <vector>

namespace quivo::ui {

struct LaunchOptions {
    bool demo = false;         // run a simulated unit in the process and list its port first
    std::string port;          // a port to list first, also when the system does not report it
    bool help = false;         // print the usage and end
    std::string error;         // what is wrong with the command line; empty when nothing is
};

/// Reads the arguments after the program name.
LaunchOptions ParseLaunchOptions(const std::vector<std::string>& arguments);

/// The usage text.
const char* LaunchUsage();

}  // namespace quivo::ui
