// The command line of the quivo program: quivo [--demo] [--port PATH].
#include "launch_options.h"

namespace quivo::ui {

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
           "  --demo       start a simulated unit and list its port first\n"
           "  --port PATH  list PATH first in the port list\n";
}

}  // namespace quivo::ui
