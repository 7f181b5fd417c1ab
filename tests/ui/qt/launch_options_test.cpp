// The quivo command line.
#include <gtest/gtest.h>

#include "panel/command_line.h"

namespace quivo::ui {
namespace {

// Each row gives the arguments and the parse result expected for them.
TEST(LaunchOptions, Table)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        bool demo;
        std::string port;
        bool help;
        bool version;
        // True where a non-empty error message is expected. The other fields are then left
        // unchecked.
        bool error;
    };
    // Pins the edge cases: --port with no path or an empty path, and --demo together with --port,
    // are errors. --version beside --demo is not an error and keeps demo set.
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
        // On an error row the demo, port, help and version values are left open, as no row checks
        // them.
        if (c.error)
            continue;
        EXPECT_EQ(options.demo, c.demo) << c.name;
        EXPECT_EQ(options.port, c.port) << c.name;
        EXPECT_EQ(options.help, c.help) << c.name;
        EXPECT_EQ(options.version, c.version) << c.name;
    }
}

// Each system's usage speaks of what its users see: no terminal, desktop environment or
// device file on Windows, no Start menu or COM port on Linux.
TEST(LaunchOptions, UsageSpeaksOfItsSystem)
{
    struct Case {
        panel::LaunchSystem system;
        // Words the usage must contain. On Linux "quivo-cli " carries a trailing space, so it
        // cannot be matched by "quivo-cli.exe".
        std::vector<std::string> said;
        std::vector<std::string> unsaid;
    };
    const Case cases[] = {
        {panel::LaunchSystem::Linux,
         {"デスクトップ環境", "端末", "quivo-cli "},
         {"スタート", "COM", "Windows", ".exe", "コマンド プロンプト"}},
        {panel::LaunchSystem::Windows,
         {"スタート メニュー", "コマンド プロンプト", "quivo-cli.exe", "COM3"},
         {"デスクトップ環境", "端末", "シグナル", "/dev/", "ディスプレイ"}},
    };
    for (const Case& c : cases) {
        const std::string usage = panel::LaunchUsage(c.system);
        // Both systems share the same first usage line and must name all four options. Only the
        // words after that differ by system.
        EXPECT_TRUE(usage.starts_with("使い方: quivo [--demo] [--port ポート名]\n")) << usage;
        for (const char* word : {"--demo", "--port", "--help", "--version"})
            EXPECT_NE(usage.find(word), std::string::npos) << word << " in\n" << usage;
        for (const std::string& word : c.said)
            EXPECT_NE(usage.find(word), std::string::npos) << word << " in\n" << usage;
        for (const std::string& word : c.unsaid)
            EXPECT_EQ(usage.find(word), std::string::npos) << word << " in\n" << usage;
    }
}

}  // namespace
}  // namespace quivo::ui
