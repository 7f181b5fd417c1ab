// quivo-cli as a process of its own against a simulated unit: its own texts. The port is
// named in every message about it or PC mode (QUIVO_PORT chooses it unseen), diff and a
// dry run say which column is which, a write ends with the result of its check, a test
// says what it switched and how to switch it off, and the system's error texts come in
// the user's language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "sim/simulated_unit.h"
#include "tests/cli/child_process.h"
#include "tests/cli/cli_test_support.h"

namespace quivo::cli {
namespace {

namespace fs = std::filesystem;
using test::ChildProcess;
using test::ChildResult;
using test::ChildSetup;
using test::Contains;

class CliMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = test::FreshTestFolder();
        std::ofstream(folder_ / "building.csv", std::ios::binary) << test::StartFile("ASI", "50");
        ASSERT_TRUE(unit_.Start());
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The port comes from QUIVO_PORT, as a user who set it once would run the tool.
    ChildResult RunCli(std::vector<std::string> arguments, std::vector<std::string> environment = {})
    {
        arguments.insert(arguments.begin(), QUIVO_CLI_PROGRAM);
        ChildSetup setup;
        setup.folder = folder_.string();
        setup.environment = std::move(environment);
        setup.environment.push_back("QUIVO_PORT=" + unit_.DevicePath());
        ChildProcess child;
        EXPECT_TRUE(child.Start(std::move(arguments), setup));
        return child.Finish();
    }

    fs::path folder_;
    sim::SimulatedUnit unit_;
};

TEST_F(CliMessages, EachCommandSaysWhatItDidInItsOwnWords)
{
    const std::string port = unit_.DevicePath();
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        sim::Fault fault;  // on the handshake
        int exit;
        std::string lastLine;  // what standard error ends with
    };
    const std::vector<Case> cases = {
        {"refused PC mode", {"read"}, sim::Fault::RefuseAlarm, 4, port + ": 装置が警報動作中です"},
        {"diff",
         {"diff", "building.csv"},
         sim::Fault::None,
         1,
         "異なるキー (列: キー、項目、装置 " + port + " の値、ファイル building.csv の値):"},
        {"dry run",
         {"write", "building.csv", "--dry-run"},
         sim::Fault::None,
         1,
         "異なるキー (列: キー、項目、装置 " + port + " の値、ファイル building.csv の値):"},
        {"write",
         {"write", "building.csv", "--no-backup"},
         sim::Fault::None,
         0,
         port + ": 書き込み後に読み返した装置の値は、すべてファイルと一致しました"},
        {"write without its check",
         {"write", "building.csv", "--no-backup", "--no-verify"},
         sim::Fault::None,
         0,
         port + ": 書き込み後の確認は --no-verify により行っていません"},
        {"test on",
         {"test", "a", "on", "--yes"},
         sim::Fault::None,
         0,
         port +
             ": A警報リレーの動作試験を開始しました (ONのままです)。止めるには quivo-cli test a off -p " + port +
             " を実行してください"},
        {"test off", {"test", "a", "off"}, sim::Fault::None, 0, port + ": A警報リレーの動作試験を停止しました"},
        {"pc-exit", {"pc-exit", "--yes"}, sim::Fault::None, 0, port + ": PCモードを解除しました"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unit_.SetParameter("ASI", 45);
        unit_.SetFault("ETX", c.fault);
        const ChildResult result = RunCli(c.arguments);
        EXPECT_EQ(result.exit, c.exit) << result.err;
        EXPECT_TRUE(result.err.ends_with("quivo-cli: " + c.arguments[0] + ": " + c.lastLine + "\n")) << result.err;
        EXPECT_FALSE(Contains(result.err, "パネルに")) << result.err;
    }
}

// The command that switches a test off reaches the same unit when run as shown: the port is
// named in it, quoted where a shell would split or expand its name.
TEST_F(CliMessages, TheCommandToSwitchOffNamesThePort)
{
    const fs::path link = folder_ / "unit's port $HOME";
    fs::create_symlink(unit_.DevicePath(), link);
    const ChildResult result = RunCli({"test", "b", "on", "--yes", "-p", link.string()});
    EXPECT_EQ(result.exit, 0) << result.err;
    EXPECT_TRUE(result.err.ends_with("止めるには quivo-cli test b off -p '" + folder_.string() +
                                     "/unit'\\''s port $HOME' を実行してください\n"))
        << result.err;
}

TEST_F(CliMessages, APortThatDoesNotOpenIsNamed)
{
    const ChildResult result = RunCli({"read"}, {"QUIVO_PORT=/dev/no-such-port"});
    EXPECT_EQ(result.exit, 3) << result.err;
    EXPECT_TRUE(result.err.starts_with("quivo-cli: read: /dev/no-such-port: COMポートが開けませんでした。"))
        << result.err;
}

// Not "No such file or directory" inside a Japanese sentence: the C library's own Japanese
// text, where the system has its catalogue.
TEST_F(CliMessages, SystemErrorTextsComeInTheUsersLanguage)
{
    if (!fs::exists("/usr/share/locale/ja/LC_MESSAGES/libc.mo"))
        GTEST_SKIP() << "no Japanese catalogue of the C library here";
    const ChildResult result = RunCli({"check", "missing.csv"}, {"LC_ALL=C.UTF-8", "LANGUAGE=ja"});
    EXPECT_EQ(result.exit, 2) << result.err;
    EXPECT_EQ(
        result.err,
        "quivo-cli: check: missing.csv: ファイルが開けませんでした: そのようなファイルやディレクトリはありません\n");
}

}  // namespace
}  // namespace quivo::cli
