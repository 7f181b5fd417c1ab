// The quivo command line.
#include <gtest/gtest.h>

#include "panel/command_line.h"

namespace quivo::ui {
namespace {

TEST(LaunchOptions, Table)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        bool demo;
        std::string port;
        bool help;
        bool version;
        bool error;
    };
    const Case cases[] = {
        {"nothing", {}, false, "", false, false, false},
        {"demo", {"--demo"}, true, "", false, false, false},
        {"port", {"--port", "/dev/ttyUSB1"}, false, "/dev/ttyUSB1", false, false, false},
        {"port_without_path", {"--port"}, false, "", false, false, true},
        {"port_with_empty_path", {"--port", ""}, false, "", false, false, true},
        {"demo_and_port", {"--demo", "--port", "/dev/ttyS0"}, true, "/dev/ttyS0", false, false, true},
        {"help", {"--help"}, false, "", true, false, false},
        {"version", {"--version"}, false, "", false, true, false},
        {"version_with_demo", {"--demo", "--version"}, true, "", false, true, false},
        {"unknown", {"--verbose"}, false, "", false, false, true},
    };
    for (const Case& c : cases) {
        const panel::LaunchOptions options = panel::ParseLaunchOptions(c.arguments);
        EXPECT_EQ(!options.error.empty(), c.error) << c.name << ": " << options.error;
        if (c.error)
            continue;
        EXPECT_EQ(options.demo, c.demo) << c.name;
        EXPECT_EQ(options.port, c.port) << c.name;
        EXPECT_EQ(options.help, c.help) << c.name;
        EXPECT_EQ(options.version, c.version) << c.name;
    }
}

}  // namespace
}  // namespace quivo::ui
