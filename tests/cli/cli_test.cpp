// quivo-cli: its command line, and its commands against a simulated unit.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include "cli_options.h"
#include "run_command.h"
#include "simulated_unit.h"

namespace quivo::cli {
namespace {

using namespace std::chrono_literals;

std::string FileText(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(CliOptions, CommandLines)
{
    struct Case {
        std::vector<std::string> argv;
        bool valid;
    };
    const std::vector<Case> cases = {
        {{"read", "--demo"}, true},
        {{"read", "--port", "/dev/ttyUSB0"}, true},
        {{"write", "a.csv", "--demo"}, true},
        {{"test", "a", "on", "--demo"}, true},
        {{"read"}, false},
        {{"read", "--demo", "--port", "/dev/ttyUSB0"}, false},
        {{"read", "--port"}, false},
        {{"write", "--demo"}, false},
        {{"frobnicate", "--demo"}, false},
        {{"read", "--demo", "--verbose"}, false},
        {{}, false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto options = ParseCliOptions(c.argv, error);
        EXPECT_EQ(options.has_value(), c.valid) << ::testing::PrintToString(c.argv);
        EXPECT_EQ(error.empty(), c.valid) << ::testing::PrintToString(c.argv);
    }
}

class CliCommands : public ::testing::Test {
protected:
    // Each test in a folder of its own: runs in one folder share their temporary files, and
    // a second run there waits for nobody but fails.
    void SetUp() override
    {
        home_ = std::filesystem::current_path();
        dir_ = home_ / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".run");
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
        ASSERT_TRUE(unit_.Start());
        unit_.SetParameter("ART", 7700);
        unit_.SetMaxIntensity(45);
        unit_.SetHistory({{45, 5}});
    }

    int Run(std::vector<std::string> argv)
    {
        argv.push_back("--port");
        argv.push_back(unit_.DevicePath());
        std::string error;
        const auto options = ParseCliOptions(argv, error);
        EXPECT_TRUE(options) << error;
        out_.str("");
        status_.str("");
        return RunCommand(*options, out_, status_);
    }

    void TearDown() override
    {
        std::filesystem::current_path(home_);
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path home_;
    std::filesystem::path dir_;
    sim::SimulatedUnit unit_;
    std::ostringstream out_;
    std::ostringstream status_;
};

TEST_F(CliCommands, ReadPrintsTheUnitsValuesUnconverted)
{
    EXPECT_EQ(Run({"read"}), 0) << status_.str();
    EXPECT_EQ(out_.str(),
              "ASI,45\nBSI,25\nCSI,14\nDSI,25\nESI,10\nAJT,10\nBJT,10\nCJT,10\nART,7700\nBRT,7680\nCRT,7680\n"
              "BZT,7680\nAPR,1\nBPR,0\nCPR,0\nDPR,1\nBZC,1\nmax,4.5\nhistory,1,4.5,A, C\n");
    EXPECT_TRUE(std::filesystem::exists("kv2093.log"));
}

TEST_F(CliCommands, FailuresExitNonZeroWithTheMessage)
{
    unit_.SetFault("ETX", sim::Fault::RefuseAlarm);
    EXPECT_EQ(Run({"read"}), 1);
    EXPECT_TRUE(out_.str().empty());
    EXPECT_EQ(status_.str(), "OnBnClickedButtonDownload: 装置が警報動作中です\n");
}

TEST_F(CliCommands, WriteLoadsAFileChecksItAndStoresIt)
{
    { std::ofstream("cli-write.csv") << "ASI,50\r\nBZT,1280\r\n"; }
    EXPECT_EQ(Run({"write", "cli-write.csv"}), 0) << status_.str();
    EXPECT_EQ(unit_.StoredParameter("ASI"), 50);
    EXPECT_EQ(unit_.StoredParameter("BZT"), 1280);

    { std::ofstream("cli-write.csv") << "ASI,16\r\n"; }
    EXPECT_EQ(Run({"write", "cli-write.csv"}), 1);
    EXPECT_EQ(status_.str(), "インポートが完了しました。\n警告: [A警報リレー]A警報震度はC解除震度より0.5以上大きくして下さい\n");
    EXPECT_EQ(unit_.StoredParameter("ASI"), 50);
    std::filesystem::remove("cli-write.csv");
}

TEST_F(CliCommands, TestSwitchesTheOutput)
{
    EXPECT_EQ(Run({"test", "buzzer", "on"}), 0);
    ASSERT_TRUE(unit_.WaitForReceived("EXIT\r", 2s));
    EXPECT_TRUE(unit_.TestOutputOn('Z'));
    unit_.ClearReceived();
    EXPECT_EQ(Run({"test", "buzzer", "off"}), 0);
    ASSERT_TRUE(unit_.WaitForReceived("EXIT\r", 2s));
    EXPECT_FALSE(unit_.TestOutputOn('Z'));
    EXPECT_EQ(Run({"test", "d", "on"}), 2);
}

// A file that leaves a list of the panel empty (a value out of its range) would have a
// value nobody chose written and stored; the write refuses and sends nothing at all.
TEST_F(CliCommands, WriteOfAFileThatLeavesAListEmptySendsNothing)
{
    struct Case {
        const char* file;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"ASI,abc\r\n", "[A警報リレー]A警報震度を選択して下さい"},
        {"ASI,4.5\r\n", "[A警報リレー]A警報震度を選択して下さい"},
        {"ASI,200\r\n", "[A警報リレー]A警報震度を選択して下さい"},
        {"ART,124\r\nAPR,2\r\n", "[A警報リレー]A警報リレーの設定時間(ミリ秒)を選択して下さい"},
        {"CPR,-1\r\n", "[C解除リレー]C解除リレーのOFFになる条件を選択して下さい"},
        {"BSI,-2147483648\r\n", "[B警報リレー]B警報震度を選択して下さい"},
        {"ASI,-2147483649\r\n", "[A警報リレー]A警報震度を選択して下さい"},
    };
    for (const Case& c : cases) {
        { std::ofstream("empty-list.csv", std::ios::binary) << c.file; }
        EXPECT_EQ(Run({"write", "empty-list.csv"}), 1) << c.file;
        EXPECT_EQ(status_.str(), std::string("インポートが完了しました。\n警告: ") + c.warning + "\n") << c.file;
        EXPECT_TRUE(unit_.ReceivedText().empty()) << c.file << ": nothing reached the unit";
    }
}

// Special files, and files no settings file comes near in size, are refused at once
// instead of read forever (a FIFO nobody writes, /dev/zero) or for minutes.
TEST_F(CliCommands, WriteRefusesSpecialAndHugeFilesAndSendsNothing)
{
    ASSERT_EQ(::mkfifo("fifo.csv", 0644), 0);
    {
        std::ofstream huge("huge.csv", std::ios::binary);
        const std::string block(1 << 20, '7');
        huge << "ASI,";
        for (int i = 0; i < 40; ++i)
            huge << block;  // one line of 40 MB
    }
    struct Case {
        const char* file;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"fifo.csv", "OnBnClickedButtonImport: ファイルが開けませんでした。\n"},
        {"/dev/zero", "OnBnClickedButtonImport: ファイルが開けませんでした。\n"},
        {"/dev/urandom", "OnBnClickedButtonImport: ファイルが開けませんでした。\n"},
        {"huge.csv",
         "OnBnClickedButtonImport: ファイルの読み込み中にエラーが発生しました。\nファイルが大きすぎます(1 MiB まで)\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run({"write", c.file}), 1) << c.file;
        EXPECT_EQ(status_.str(), c.message) << c.file;
    }
    EXPECT_TRUE(unit_.ReceivedText().empty());
}

// Links planted under the temporary files' names would have a run overwrite the file they
// point to; the write refuses, the read skips the log, and the linked file stays as it was.
TEST_F(CliCommands, LinksUnderTheWorkingFilesNamesAreNeverFollowed)
{
    { std::ofstream("victim", std::ios::binary) << "precious"; }
    std::filesystem::create_symlink("victim", "~upload.txt");
    { std::ofstream("good.csv", std::ios::binary) << "ASI,50\r\n"; }
    EXPECT_EQ(Run({"write", "good.csv"}), 1);
    EXPECT_EQ(status_.str(), "インポートが完了しました。\nUpload: 一時ファイル(~upload.txt)のオープン(W)に失敗しました\n");
    EXPECT_TRUE(unit_.ReceivedText().empty());

    std::filesystem::create_symlink("victim", "kv2093.log");
    EXPECT_EQ(Run({"read"}), 0) << status_.str();
    EXPECT_EQ(FileText("victim"), "precious");

    // A FIFO under the log's name would hold the read forever, with the unit in PC mode.
    std::filesystem::remove("kv2093.log");
    ASSERT_EQ(::mkfifo("kv2093.log", 0644), 0);
    EXPECT_EQ(Run({"read"}), 0) << status_.str();
    EXPECT_TRUE(std::filesystem::is_fifo("kv2093.log"));
}

// Two writes started in one folder at once: each unit ends up with its own settings, or
// the run that could not take the temporary file fails and sends nothing. Never the
// other's values.
TEST_F(CliCommands, ConcurrentWritesInOneFolderNeverSendEachOthersSettings)
{
    sim::SimulatedUnit other;
    ASSERT_TRUE(other.Start());
    { std::ofstream("mine.csv", std::ios::binary) << "ASI,61\r\nBZT,1280\r\n"; }
    { std::ofstream("theirs.csv", std::ios::binary) << "ASI,62\r\nBZT,2560\r\n"; }
    struct Run {
        sim::SimulatedUnit* unit;
        const char* file;
        int asi;
        int exit = -1;
        std::ostringstream out, status;
    };
    for (int trial = 0; trial < 24; ++trial) {
        SCOPED_TRACE(trial);
        Run runs[2] = {{&unit_, "mine.csv", 61}, {&other, "theirs.csv", 62}};
        for (Run& r : runs) {
            r.unit->ClearReceived();
            r.unit->SetParameter("ASI", 45);
        }
        std::vector<std::thread> threads;
        for (Run& r : runs) {
            threads.emplace_back([&r] {
                std::string error;
                const auto options = ParseCliOptions({"write", r.file, "--port", r.unit->DevicePath()}, error);
                r.exit = RunCommand(*options, r.out, r.status);
            });
        }
        for (std::thread& t : threads)
            t.join();
        int succeeded = 0;
        for (Run& r : runs) {
            if (r.exit == 0) {
                ++succeeded;
                EXPECT_EQ(r.unit->StoredParameter("ASI"), r.asi) << r.file;
                // The unit reads the EXIT a moment after it went out; the next trial starts
                // with a clean record.
                EXPECT_TRUE(r.unit->WaitForReceived("EXIT\r", 2s)) << r.file;
            } else {
                EXPECT_EQ(r.status.str(),
                          "インポートが完了しました。\nUpload: 一時ファイル(~upload.txt)のオープン(W)に失敗しました\n");
                EXPECT_TRUE(r.unit->ReceivedText().empty()) << r.file;
            }
            EXPECT_NE(r.unit->Parameter("ASI"), 61 + 62 - r.asi) << r.file << " got the other run's value";
        }
        EXPECT_GE(succeeded, 1);
    }
}

TEST_F(CliCommands, ReplyOverTheRingsCapacityFailsTheRead)
{
    unit_.SetReply("HIST", std::string(4100, ' ') + "79\r\n>");
    EXPECT_EQ(Run({"read"}), 1);
    EXPECT_TRUE(out_.str().empty());
    EXPECT_EQ(status_.str(),
              "OnBnClickedButtonDownload: 通信中にエラーが発生しました。\n本体の震度パネルがPCと表示している場合は\n"
              "「PCモード解除」をクリックしてください。\n");
}

// A terminal named as the port gets its own settings back when the tool is done with it.
TEST_F(CliCommands, ThePortsTerminalSettingsAreRestored)
{
    const int view = ::open(unit_.DevicePath().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(view, 0);
    termios cooked{};
    ASSERT_EQ(::tcgetattr(view, &cooked), 0);
    cooked.c_lflag |= ICANON | ECHO;
    ASSERT_EQ(::tcsetattr(view, TCSANOW, &cooked), 0);
    EXPECT_EQ(Run({"pc-exit"}), 0) << status_.str();
    termios after{};
    ASSERT_EQ(::tcgetattr(view, &after), 0);
    EXPECT_EQ(after.c_lflag & (ICANON | ECHO), static_cast<tcflag_t>(ICANON | ECHO));
    ::close(view);
}

}  // namespace
}  // namespace quivo::cli
