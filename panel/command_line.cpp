// The command line of the quivo dialog program, the same on every system.
#include "panel/command_line.h"

#include "quivo_version.h"

namespace quivo::panel {

LaunchOptions ParseLaunchOptions(const std::vector<std::string>& arguments)
{
    LaunchOptions options;
    for (std::size_t i = 0; i < arguments.size() && options.error.empty(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--demo") {
            options.demo = true;
        } else if (argument == "--port") {
            if (i + 1 == arguments.size() || arguments[i + 1].empty())
                options.error = "--port needs a device path";
            else
                options.port = arguments[++i];
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else {
            options.error = "unknown argument: " + argument;
        }
    }
    if (options.error.empty() && options.demo && !options.port.empty())
        options.error = "--demo and --port each name the first port; give one of them";
    return options;
}

const char* LaunchUsage()
{
    return "usage: quivo [--demo] [--port PATH]\n"
           "Opens the Tremolux settings dialog; it needs a desktop session (use quivo-cli\n"
           "on a terminal).\n"
           "  --demo       start a simulated unit and list its port first\n"
           "  --port PATH  list PATH first in the port list\n"
           "  -h, --help   show this text\n"
           "  --version    show the version\n";
}

std::string VersionLine()
{
    return std::string("quivo ") + kQuivoVersion + "\n";
}

}  // namespace quivo::panel
