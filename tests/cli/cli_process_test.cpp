// quivo-cli as its own process against a simulated unit: how signals stop it, how it
// treats a standard output that cannot be written, and a working folder that is gone.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ports/ports.h"
#include "sim/simulated_unit.h"
#include "tests/cli/child_process.h"
#include "tests/cli/cli_test_support.h"

namespace quivo::cli {
namespace {

using namespace std::chrono_literals;
using test::ChildProcess;
using test::ChildResult;
using test::ChildSetup;

using test::Contains;

std::size_t SetCommands(const sim::SimulatedUnit& unit)
{
    const auto commands = unit.ReceivedCommands();
    return static_cast<std::size_t>(
        std::count_if(commands.begin(), commands.end(), [](const std::string& c) { return Contains(c, " W "); }));
}

// Whether a terminal is out of exclusive mode. Asked directly: a test run with root's
// rights opens an exclusive terminal all the same.
bool NotExclusive(const std::string& device)
{
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int exclusive = 1;
    const bool asked = ::ioctl(fd, TIOCGEXCL, &exclusive) == 0;
    ::close(fd);
    return asked && exclusive == 0;
}

class CliProcess : public ::testing::Test {
protected:
    // A folder of each test's own: the runs' temporary files stay apart when ctest runs the
    // tests side by side.
    void SetUp() override
    {
        folder_ = test::FreshTestFolder();
        settingsFile_ = (folder_ / "start.csv").string();
        std::ofstream(settingsFile_, std::ios::binary) << test::StartFile();
    }

    void TearDown() override { std::filesystem::remove_all(folder_); }

    ChildResult RunCli(std::vector<std::string> arguments, ChildSetup setup = {})
    {
        ChildProcess child;
        EXPECT_TRUE(Start(child, std::move(arguments), std::move(setup)));
        return child.Finish();
    }

    bool Start(ChildProcess& child, std::vector<std::string> arguments, ChildSetup setup = {})
    {
        arguments.insert(arguments.begin(), QUIVO_CLI_PROGRAM);
        if (setup.folder.empty())
            setup.folder = folder_.string();
        return child.Start(std::move(arguments), setup);
    }

    std::filesystem::path folder_;
    std::string settingsFile_;
};

// A signal during a write ends it after the set command under way: the unit gets EXIT and
// no SAVE, the tool says so and exits as a shell reports the signal, and the port is free
// for the next run (not left in exclusive mode).
TEST_F(CliProcess, SignalsStopAWriteWithExitAndNoSave)
{
    for (int signo : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(::strsignal(signo));
        sim::SimulatedUnit unit;
        ASSERT_TRUE(unit.Start());
        // Late answers make the seventeen set commands take several seconds.
        unit.SetFault("*", sim::Fault::Late, 200ms);
        ChildProcess write;
        ASSERT_TRUE(Start(write, {"write", settingsFile_, "--no-backup", "--no-verify", "--port", unit.DevicePath()}));
        ASSERT_TRUE(unit.WaitForReceived("BSI W", 20s));
        ASSERT_TRUE(write.Signal(signo));
        const ChildResult stopped = write.Finish();

        EXPECT_EQ(stopped.exit, 128 + signo) << stopped.err;
        EXPECT_TRUE(Contains(stopped.err, "中断しました。17件中")) << stopped.err;
        EXPECT_TRUE(Contains(stopped.err, "SAVEは送信していない")) << stopped.err;
        EXPECT_TRUE(unit.WaitForReceived("EXIT\r", 10s)) << unit.ReceivedText();
        EXPECT_FALSE(Contains(unit.ReceivedText(), "SAVE"));
        EXPECT_LT(SetCommands(unit), 17u);
        EXPECT_TRUE(NotExclusive(unit.DevicePath()));

        unit.ClearFaults();
        unit.ClearReceived();
        const ChildResult next = RunCli({"pc-exit", "--yes", "--port", unit.DevicePath()});
        EXPECT_EQ(next.exit, 0) << next.err;
        EXPECT_TRUE(unit.WaitForReceived("EXIT\r", 10s));
    }
}

// Wherever a write is stopped, or fails, the tool says what reached the unit: how many set
// commands, whether SAVE, whether the check after the write ran; a failure that came first
// keeps its own exit status. A stopped read says, in the tool's words, that nothing was
// printed.
TEST_F(CliProcess, AStoppedWriteSaysWhatReachedTheUnit)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string faulty;  // the command answered late (or not at all), during which SIGINT comes
        sim::Fault fault;
        int exit;
        std::string says;
        bool saveSent;
    };
    const std::vector<Case> cases = {
        {"backup read's HIST",
         {"write", settingsFile_},
         "HIST",
         sim::Fault::Late,
         130,
         "中断しました。設定は送信していません。装置の設定は変わっていません。PCモードは解除されています。",
         false},
        {"SAVE",
         {"write", settingsFile_, "--no-backup"},
         "SAVE",
         sim::Fault::Late,
         130,
         "中断しました。17件の設定とSAVEを送信しました。書き込み後の確認は行っていません。PCモードは解除されています。",
         true},
        {"check after the write",
         {"write", settingsFile_, "--no-backup"},
         "BSI R",
         sim::Fault::Late,
         130,
         "中断しました。17件の設定とSAVEを送信しました。書き込み後の確認は途中で止めました。PCモードは解除されています"
         "。",
         true},
        {"unanswered set command",
         {"write", settingsFile_, "--no-backup"},
         "CSI W",
         sim::Fault::Silent,
         5,
         // The unanswered one was sent all the same: the unit may have taken it.
         "17件中3件の設定を送信しましたが、SAVEは送信していないため装置には保存されていません。装置が応答したのはそのう"
         "ち"
         "2件です。書き込み後の確認は行っていません。",
         false},
        {"read",
         {"read"},
         "BSI R",
         sim::Fault::Late,
         130,
         "中断しました。読み込んだ値は出力していません。PCモードは解除しました。",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::SimulatedUnit unit;
        ASSERT_TRUE(unit.Start());
        unit.SetFault(c.faulty, c.fault, 800ms);
        ChildProcess run;
        std::vector<std::string> arguments = c.arguments;
        arguments.insert(arguments.end(), {"--port", unit.DevicePath()});
        ASSERT_TRUE(Start(run, arguments));
        ASSERT_TRUE(unit.WaitForReceived(c.faulty, 20s));
        ASSERT_TRUE(run.Signal(SIGINT));
        const ChildResult result = run.Finish();

        EXPECT_EQ(result.exit, c.exit) << result.err;
        EXPECT_TRUE(Contains(result.err, unit.DevicePath() + ": " + c.says + "\n")) << result.err;
        EXPECT_TRUE(result.out.empty()) << result.out;
        // "パネルに反映" is the dialog's panel, which the tool has not.
        for (const char* untrue : {"実行中の操作は最後まで行いました", "装置には何も送信していません", "パネルに反映"})
            EXPECT_FALSE(Contains(result.err, untrue)) << result.err;
        EXPECT_EQ(Contains(unit.ReceivedText(), "SAVE\r"), c.saveSent) << unit.ReceivedText();
        if (c.exit != 5) {
            EXPECT_TRUE(unit.WaitForReceived("EXIT\r", 10s)) << unit.ReceivedText();
        }
        if (c.arguments[0] == "write" && c.faulty != "SAVE" && c.faulty != "BSI R") {
            EXPECT_EQ(SetCommands(unit), c.faulty == "HIST" ? 0u : 3u);
        }
    }
}

// A signal that is there before any operation began (here: pending from before the
// program ran) ends the command before the port is opened.
TEST_F(CliProcess, ASignalBeforeTheOperationSendsNothing)
{
    sim::SimulatedUnit unit;
    ASSERT_TRUE(unit.Start());
    ChildSetup setup;
    setup.pendingSignal = SIGTERM;
    const ChildResult result = RunCli({"write", settingsFile_, "--no-backup", "--port", unit.DevicePath()}, setup);
    EXPECT_EQ(result.exit, 128 + SIGTERM) << result.err;
    EXPECT_TRUE(Contains(result.err, "中断しました")) << result.err;
    EXPECT_FALSE(unit.WaitForReceived("\x03", 500ms)) << unit.ReceivedText();
}

// Started under nohup, the tool keeps ignoring the hang-up and finishes the write.
TEST_F(CliProcess, ASignalIgnoredAtStartStaysIgnored)
{
    sim::SimulatedUnit unit;
    ASSERT_TRUE(unit.Start());
    ChildSetup setup;
    setup.ignoredSignal = SIGHUP;
    ChildProcess write;
    ASSERT_TRUE(
        Start(write, {"write", settingsFile_, "--no-backup", "--no-verify", "--port", unit.DevicePath()}, setup));
    ASSERT_TRUE(unit.WaitForReceived("ASI W", 20s));
    ASSERT_TRUE(write.Signal(SIGHUP));
    const ChildResult result = write.Finish();
    EXPECT_EQ(result.exit, 0) << result.err;
    EXPECT_TRUE(Contains(unit.ReceivedText(), "SAVE\r"));
}

// What a read prints must arrive or the read fails: a full device and a closed standard
// output are reported with the system's reason; a plain file gets the whole reading.
TEST_F(CliProcess, StandardOutputThatCannotBeWrittenFailsTheRead)
{
    const std::string file = (folder_ / "reading.txt").string();
    struct Case {
        ChildSetup::Output output;
        std::string path;
        int exit;
        int error;  // the errno whose text the message carries; 0 for none
    };
    const std::vector<Case> cases = {
        {ChildSetup::Output::File, "/dev/full", 6, ENOSPC},
        {ChildSetup::Output::Closed, "", 6, EBADF},
        {ChildSetup::Output::File, file, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ChildSetup setup;
        setup.output = c.output;
        setup.outputFile = c.path;
        const ChildResult result = RunCli({"read", "--demo"}, setup);
        EXPECT_EQ(result.exit, c.exit) << result.err;
        const std::string message = std::string("quivo-cli: read: 標準出力に書き込めません: ") + ::strerror(c.error);
        EXPECT_EQ(Contains(result.err, message), c.error != 0) << result.err;
    }
    std::ifstream reading(file, std::ios::binary);
    std::stringstream text;
    text << reading.rdbuf();
    EXPECT_TRUE(text.str().starts_with("ASI,")) << text.str();
    EXPECT_TRUE(Contains(text.str(), "\nBZC,")) << text.str();
    EXPECT_TRUE(text.str().ends_with("\n") && Contains(text.str(), "\nmax,")) << text.str();
}

// A unit that sends a maximum of -1 and one of the nine entries: the read prints what the
// dialog shows, names both values on standard error and exits 7, as for a parameter.
TEST_F(CliProcess, AReadOfAHistoryTheDialogCannotShowNamesItAndExits7)
{
    sim::SimulatedUnit unit;
    ASSERT_TRUE(unit.Start());
    unit.SetReply("HIST", "-1\r\n52,1\r\n>");
    const ChildResult result = RunCli({"read", "--port", unit.DevicePath()});
    EXPECT_EQ(result.exit, 7) << result.err;
    EXPECT_TRUE(Contains(result.out, "max,25.5\nhistory,1,5.2,A\n")) << result.out;
    EXPECT_TRUE(Contains(result.err, "警告: 装置の 計測最大震度 255: ダイアログでは表示できない値です")) << result.err;
    EXPECT_TRUE(Contains(result.err, "警告: 装置の 履歴: 応答にあったのは 9 件中 1 件だけです")) << result.err;
}

// A working folder deleted under the shell: the command's own file step reports it, and
// the tool exits with the local-file status (6) instead of aborting.
TEST_F(CliProcess, ADeletedWorkingFolderIsReported)
{
    sim::SimulatedUnit unit;
    ASSERT_TRUE(unit.Start());
    struct Case {
        std::vector<std::string> command;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{"read"}, "一時ファイル(~download.txt)のオープン(W)に失敗しました"},
        {{"write", settingsFile_, "--no-backup"}, "一時ファイル(~upload.txt)のオープン(W)に失敗しました"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command[0]);
        ChildSetup setup;
        setup.folder = (folder_ / "gone").string();
        setup.removeFolder = true;
        ASSERT_TRUE(std::filesystem::create_directory(setup.folder));
        std::vector<std::string> arguments = c.command;
        arguments.insert(arguments.end(), {"--port", unit.DevicePath()});
        const ChildResult result = RunCli(arguments, setup);
        EXPECT_EQ(result.exit, 6) << result.err;
        EXPECT_TRUE(Contains(result.err, std::string("quivo-cli: ") + c.command[0] + ": " + c.message)) << result.err;
        EXPECT_TRUE(unit.ReceivedText().empty());
    }
}

// With no serial port present the listing is empty, and the tool says so on standard
// error with the port status, so that a script taking the first port learns there is none.
// On a machine with ports, a mount namespace of its own with an empty tty class shows the
// tool none (where the test may make one).
TEST_F(CliProcess, PortsWithNoPortPresentSaysSo)
{
    std::vector<std::string> noPorts;
    if (!platform::ListSerialPorts().empty()) {
        ChildProcess probe;
        ASSERT_TRUE(probe.Start({"/usr/bin/unshare", "--mount", "sh", "-c", "mount -t tmpfs none /sys/class/tty"}));
        if (probe.Finish().exit != 0)
            GTEST_SKIP() << "this machine has serial ports and the test cannot hide them";
        noPorts = {"/usr/bin/unshare", "--mount", "sh", "-c",
                   "mount -t tmpfs none /sys/class/tty && exec \"$0\" \"$@\""};
    }
    struct Case {
        std::vector<std::string> arguments;
        const char* out;
    };
    for (const Case& c : {Case{{"ports"}, ""}, Case{{"ports", "--json"}, "[]\n"}}) {
        SCOPED_TRACE(c.arguments.back());
        std::vector<std::string> arguments = noPorts;
        arguments.push_back(QUIVO_CLI_PROGRAM);
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        ChildProcess child;
        ASSERT_TRUE(child.Start(arguments));
        const ChildResult result = child.Finish();
        EXPECT_EQ(result.exit, 3) << result.err;
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, "quivo-cli: ports: シリアルポートが見つかりません\n");
    }
}

}  // namespace
}  // namespace quivo::cli
