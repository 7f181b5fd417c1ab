// The dialog program as its own process with a relay test switched on: however the dialog
// ends (Escape, 終了 answered いいえ, SIGTERM or SIGHUP as at the end of the user's session),
// the unit gets the test's stop command in one PC-mode session before the program exits,
// and the user is told.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "sim/simulated_unit.h"
#include "tests/cli/child_process.h"
#include "tests/cli/cli_test_support.h"

namespace quivo::ui {
namespace {

using namespace std::chrono_literals;
using test::ChildProcess;
using test::ChildResult;
using test::Contains;

TEST(DialogEnd, RelayTestStillOnIsSwitchedOffBeforeTheProgramExits)
{
    struct Case {
        const char* end;  // the driver's
        int signo;        // sent once the test is on; 0: none
        int exit;
    };
    const Case cases[] = {
        {"escape", 0, 0},
        {"quit-no", 0, 0},
        {"wait", SIGTERM, 128 + SIGTERM},
        {"wait", SIGHUP, 128 + SIGHUP},
    };
    const std::filesystem::path folder = test::FreshTestFolder();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.end) + " " + std::to_string(c.signo));
        sim::SimulatedUnit unit;
        ASSERT_TRUE(unit.Start());
        ChildProcess dialog;
        test::ChildSetup setup;
        setup.folder = folder.string();
        ASSERT_TRUE(dialog.Start({QUIVO_STOP_DRIVER, unit.DevicePath(), "a-test", c.end}, setup));
        const std::string on =
            "\x03"
            "ARL W 1\rEXIT\r";
        ASSERT_TRUE(unit.WaitForReceived(on, 30s)) << unit.ReceivedText();
        if (c.signo != 0) {
            ASSERT_TRUE(dialog.Signal(c.signo));
        }
        const ChildResult ended = dialog.Finish();

        EXPECT_EQ(ended.exit, c.exit) << ended.err;
        EXPECT_EQ(unit.ReceivedText(), on + "\x03"
                                            "ARL W 0\rEXIT\r");
        EXPECT_FALSE(unit.TestOutputOn('A'));
        EXPECT_TRUE(Contains(ended.err, "試験出力をOFFにしました: A警報リレー")) << ended.err;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace quivo::ui
