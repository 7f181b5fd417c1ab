// quivo-cli and the terminal it was given as the port (POSIX: a terminal device has settings
// of its own that outlive the tool).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include "tests/cli/cli_commands_fixture.h"

namespace quivo::cli {
namespace {

// A terminal named as the port gets its own settings back when the tool is done with it.
TEST_F(CliCommands, ThePortsTerminalSettingsAreRestored)
{
    const int view = ::open(unit_.DevicePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(view, 0);
    termios cooked{};
    ASSERT_EQ(::tcgetattr(view, &cooked), 0);
    cooked.c_lflag |= ICANON | ECHO;
    ASSERT_EQ(::tcsetattr(view, TCSANOW, &cooked), 0);
    EXPECT_EQ(Run({"pc-exit", "--yes"}), 0) << status_.str();
    termios after{};
    ASSERT_EQ(::tcgetattr(view, &after), 0);
    EXPECT_EQ(after.c_lflag & (ICANON | ECHO), static_cast<tcflag_t>(ICANON | ECHO));
    ::close(view);
}

}  // namespace
}  // namespace quivo::cli
