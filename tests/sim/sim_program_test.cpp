// quivo-sim as its own process: the device path on stdout, rules from flags, how it ends.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "quivo_version.h"
#include "tests/sim/raw_terminal_client.h"

extern char** environ;

namespace quivo::sim {
namespace {

using namespace std::chrono_literals;
using test::RawTerminalClient;

// quivo-sim with pipes on its standard input, output and error.
class SimProcess {
public:
    explicit SimProcess(std::vector<std::string> arguments)
    {
        int in[2], out[2], err[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        arguments.insert(arguments.begin(), QUIVO_SIM_PROGRAM);
        std::vector<char*> argv;
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, QUIVO_SIM_PROGRAM, &actions, nullptr, argv.data(), environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        ::close(err[1]);
        stdin_ = in[1];
        stdout_ = out[0];
        stderr_ = err[0];
    }
    ~SimProcess()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        for (int fd : {stdin_, stdout_, stderr_}) {
            if (fd >= 0)
                ::close(fd);
        }
    }

    pid_t Pid() const { return pid_; }
    void CloseStdin()
    {
        ::close(stdin_);
        stdin_ = -1;
    }

    /// The first line of standard output, without its line end.
    std::string FirstLine() { return ReadPipe(stdout_, true); }
    std::string Errors() { return ReadPipe(stderr_, false); }

    /// The exit status once the process has ended within the timeout, or nothing.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout)
    {
        const int pidFd = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
        if (pidFd < 0)
            return std::nullopt;
        pollfd fd{pidFd, POLLIN, 0};
        const bool ended = ::poll(&fd, 1, static_cast<int>(timeout.count())) == 1;
        ::close(pidFd);
        int status = 0;
        if (!ended || ::waitpid(pid_, &status, 0) != pid_)
            return std::nullopt;
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    static std::string ReadPipe(int fd, bool oneLine)
    {
        std::string text;
        char c = 0;
        pollfd readable{fd, POLLIN, 0};
        while (::poll(&readable, 1, 3000) == 1 && ::read(fd, &c, 1) == 1) {
            if (oneLine && c == '\n')
                break;
            text += c;
        }
        return text;
    }

    pid_t pid_ = -1;
    int stdin_ = -1;
    int stdout_ = -1;
    int stderr_ = -1;
};

TEST(SimProgramTest, PrintsThePathAndAnswersWithTheRulesOfItsFlags)
{
    SimProcess sim({"--reply", "ASI R=1Eh\\r\\n>", "--fault", "BSI R=trailing"});
    ASSERT_GT(sim.Pid(), 0);
    const std::string path = sim.FirstLine();
    ASSERT_EQ(path.rfind("/dev/pts/", 0), 0u) << path;
    RawTerminalClient client(path);
    ASSERT_TRUE(client.IsOpen());
    client.Send("\x03");
    EXPECT_EQ(client.ReadAtLeast(2), "$>");
    client.Send("ASI R\r");
    EXPECT_EQ(client.ReadUntilEndsWith(">"), "1Eh\r\n>");
    client.Send("BSI R\r");
    EXPECT_EQ(client.ReadAtLeast(8), "19h\r\n>\r\n");
    ::kill(sim.Pid(), SIGTERM);
    EXPECT_EQ(sim.WaitForExit(3s), 0);
}

// What the record holds once it holds at least `size` bytes, or at the deadline.
std::string RecordOnceItHolds(const std::string& path, std::size_t size)
{
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    std::string record;
    for (;;) {
        std::ifstream file(path, std::ios::binary);
        record.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        if (record.size() >= size || std::chrono::steady_clock::now() > deadline)
            return record;
        std::this_thread::sleep_for(10ms);
    }
}

// A program in another process (a test under Wine) learns from the record what reached the
// unit, in the order it came, while the unit runs.
TEST(SimProgramTest, RecordsEveryByteReceivedAsItComes)
{
    const std::string record = ::testing::TempDir() + "quivo-sim-record-" + std::to_string(::getpid());
    SimProcess sim({"--record", record});
    const std::string path = sim.FirstLine();
    ASSERT_FALSE(path.empty()) << sim.Errors();
    RawTerminalClient client(path);
    ASSERT_TRUE(client.IsOpen());
    client.Send("\x03");
    EXPECT_EQ(client.ReadAtLeast(2), "$>");
    EXPECT_EQ(RecordOnceItHolds(record, 1), "\x03");
    client.Send("ASI R\rEXIT\r");
    EXPECT_EQ(RecordOnceItHolds(record, 12),
              "\x03"
              "ASI R\rEXIT\r");
    ::kill(sim.Pid(), SIGTERM);
    EXPECT_EQ(sim.WaitForExit(3s), 0);
    std::remove(record.c_str());
}

// The HIST reply once it holds `part`, or the last one at the deadline.
std::string HistoryOnceItHolds(RawTerminalClient& client, const std::string& part)
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    std::string reply;
    do {
        client.Send("HIST\r");
        reply = client.ReadUntilEndsWith(">");
    } while (reply.find(part) == std::string::npos && std::chrono::steady_clock::now() < deadline);
    return reply;
}

// --quake plays the course before the path is printed, and again on each SIGUSR1: a new
// unit (A at 4.5, the rest unused) keeps 短く強い揺れ as 6.0 with relay A.
TEST(SimProgramTest, LivesThroughItsQuakeAtStartAndOnSigusr1)
{
    SimProcess sim({"--quake", "短く強い揺れ"});
    const std::string path = sim.FirstLine();
    ASSERT_FALSE(path.empty()) << sim.Errors();
    RawTerminalClient client(path);
    ASSERT_TRUE(client.IsOpen());
    client.Send("\x03");
    EXPECT_EQ(client.ReadAtLeast(2), "$>");
    EXPECT_EQ(HistoryOnceItHolds(client, "60\r\n60,1\r\n52,1\r\n").rfind("60\r\n60,1\r\n52,1\r\n", 0), 0u);
    ::kill(sim.Pid(), SIGUSR1);
    const std::string twice = "60\r\n60,1\r\n60,1\r\n52,1\r\n";
    EXPECT_EQ(HistoryOnceItHolds(client, twice).rfind(twice, 0), 0u);
    ::kill(sim.Pid(), SIGTERM);
    EXPECT_EQ(sim.WaitForExit(3s), 0);
}

// A unit may hold settings the dialog would refuse to write: it lives through the quake under
// them all the same, and the dialog's check says which rule they break.
TEST(SimProgramTest, SaysWhenTheStoredParametersBreakTheDialogsCheck)
{
    const std::string state = ::testing::TempDir() + "quivo-sim-state-" + std::to_string(::getpid());
    std::ofstream(state) << "ASI,18\n";
    SimProcess sim({"--state", state, "--quake", "短く強い揺れ"});
    ASSERT_FALSE(sim.FirstLine().empty()) << sim.Errors();
    ::kill(sim.Pid(), SIGTERM);
    EXPECT_EQ(sim.WaitForExit(3s), 0);
    const std::string errors = sim.Errors();
    EXPECT_NE(errors.find("quivo-sim: quake 短く強い揺れ"), std::string::npos) << errors;
    EXPECT_NE(errors.find("refuses these parameters: [A警報リレー]A警報震度はC解除震度より0.5以上大きくして下さい"),
              std::string::npos)
        << errors;
    std::remove(state.c_str());
}

TEST(SimProgramTest, RefusesAQuakeCourseItCannotReadWithStatus2)
{
    SimProcess sim({"--quake", "no-such-course.csv"});
    EXPECT_EQ(sim.WaitForExit(3s), 2);
    EXPECT_NE(sim.Errors().find("--quake: no-such-course.csv: "), std::string::npos);
}

TEST(SimProgramTest, RefusesAnEmptyQuakeWithStatus2)
{
    SimProcess sim({"--quake", ""});
    EXPECT_EQ(sim.WaitForExit(3s), 2);
    EXPECT_NE(sim.Errors().find("--quake needs a value that is not empty"), std::string::npos);
}

// A FIFO in the temporary folder, removed at the end.
class FifoTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { ASSERT_EQ(::mkfifo(fifo_.c_str(), 0600), 0) << fifo_; }
    void TearDown() override { std::remove(fifo_.c_str()); }

    const std::string fifo_ = ::testing::TempDir() + "quivo-sim-fifo-" + std::to_string(::getpid());
};

// Opening a FIFO waits for a process at its other end: the simulator would hang before it
// printed its path. It refuses the FIFO at once, and SIGTERM would end it in any case.
TEST_P(FifoTest, IsRefusedWithStatus2BeforeAnythingWaitsOnIt)
{
    SimProcess sim({GetParam(), fifo_});
    std::optional<int> status = sim.WaitForExit(3s);
    if (!status) {
        ::kill(sim.Pid(), SIGTERM);
        ADD_FAILURE() << "still running after 3 s; SIGTERM ended it: " << sim.WaitForExit(3s).has_value();
        return;
    }
    EXPECT_EQ(*status, 2);
    EXPECT_NE(sim.Errors().find(fifo_ + ": a FIFO, not a"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Flags, FifoTest, ::testing::Values("--state", "--record", "--quake"),
                         [](const auto& info) { return std::string(info.param + 2); });

TEST(SimProgramTest, EndsWhenStandardInputEndsIfToldTo)
{
    SimProcess sim({"--stdin-lifetime"});
    ASSERT_FALSE(sim.FirstLine().empty());
    sim.CloseStdin();
    EXPECT_EQ(sim.WaitForExit(3s), 0);
}

TEST(SimProgramTest, EndsOnInterrupt)
{
    SimProcess sim({});
    ASSERT_FALSE(sim.FirstLine().empty());
    ::kill(sim.Pid(), SIGINT);
    EXPECT_EQ(sim.WaitForExit(3s), 0);
}

TEST(SimProgramTest, PrintsTheVersionAndEnds)
{
    SimProcess sim({"--version"});
    EXPECT_EQ(sim.FirstLine(), std::string("quivo-sim ") + kQuivoVersion);
    EXPECT_EQ(sim.WaitForExit(3s), 0);
}

TEST(SimProgramTest, RejectsAnUnknownFlagWithStatus2)
{
    SimProcess sim({"--frobnicate"});
    EXPECT_EQ(sim.WaitForExit(3s), 2);
    EXPECT_NE(sim.Errors().find("unknown argument '--frobnicate'"), std::string::npos);
}

}  // namespace
}  // namespace quivo::sim
