// SIGINT, SIGTERM and SIGHUP to the dialog program as its own process against a simulated
// unit: a read under way stops after the exchange under way, the unit gets EXIT, the port
// is freed and the program exits as a shell reports the signal; without an operation the
// signal just ends the dialog.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include "link/serial_port.h"
#include "sim/simulated_unit.h"
#include "tests/cli/child_process.h"
#include "tests/cli/cli_test_support.h"

namespace quivo::ui {
namespace {

using namespace std::chrono_literals;
using test::ChildProcess;
using test::ChildResult;
using test::Contains;

std::size_t ReadCommands(const sim::SimulatedUnit& unit)
{
    const auto commands = unit.ReceivedCommands();
    return static_cast<std::size_t>(std::count_if(
        commands.begin(), commands.end(), [](const std::string& c) { return c.size() == 5 && c.ends_with(" R"); }));
}

// The port is free again: the program closed it (a port left open stays exclusive).
bool PortFree(const std::string& device)
{
    link::SerialPort port;
    platform::PortConfig config;
    config.portName = device;
    const bool opened = port.OpenPort(config);
    port.ClosePort();
    return opened;
}

class DialogStop : public ::testing::Test {
protected:
    void SetUp() override { folder_ = test::FreshTestFolder(); }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    bool Start(ChildProcess& child, std::vector<std::string> arguments, test::ChildSetup setup = {})
    {
        setup.folder = folder_.string();
        return child.Start(std::move(arguments), setup);
    }

    std::filesystem::path folder_;
};

TEST_F(DialogStop, SignalDuringAReadSendsExitAndEndsTheProgram)
{
    for (int signo : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(::strsignal(signo));
        sim::SimulatedUnit unit;
        ASSERT_TRUE(unit.Start());
        // Late answers make the seventeen reads take seconds.
        unit.SetFault("*", sim::Fault::Late, 200ms);
        ChildProcess dialog;
        ASSERT_TRUE(Start(dialog, {QUIVO_STOP_DRIVER, unit.DevicePath()}));
        ASSERT_TRUE(unit.WaitForReceived("BSI R", 30s)) << unit.ReceivedText();
        ASSERT_TRUE(dialog.Signal(signo));
        const ChildResult stopped = dialog.Finish();

        EXPECT_EQ(stopped.exit, 128 + signo) << stopped.err;
        EXPECT_TRUE(unit.WaitForReceived("EXIT\r", 10s)) << unit.ReceivedText();
        EXPECT_LT(ReadCommands(unit), 17u) << unit.ReceivedText();
        EXPECT_FALSE(Contains(unit.ReceivedText(), "HIST")) << unit.ReceivedText();
        EXPECT_TRUE(Contains(stopped.err, "中断しました。")) << stopped.err;
        EXPECT_TRUE(Contains(stopped.err, "PCモードは解除しました")) << stopped.err;
        EXPECT_TRUE(PortFree(unit.DevicePath()));
    }
}

// The signal is sent before the program runs, held blocked: it arrives as soon as the
// program takes the signals, and so never before it can.
TEST_F(DialogStop, SignalWithoutAnOperationEndsTheDialogAndSendsNothing)
{
    for (int signo : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(::strsignal(signo));
        sim::SimulatedUnit unit;
        ASSERT_TRUE(unit.Start());
        test::ChildSetup setup;
        setup.pendingSignal = signo;
        ChildProcess dialog;
        ASSERT_TRUE(Start(dialog, {QUIVO_PROGRAM, "-platform", "offscreen", "--port", unit.DevicePath()}, setup));
        const ChildResult stopped = dialog.Finish();

        EXPECT_EQ(stopped.exit, 128 + signo) << stopped.err;
        EXPECT_EQ(unit.ReceivedText(), "");
    }
}

}  // namespace
}  // namespace quivo::ui
