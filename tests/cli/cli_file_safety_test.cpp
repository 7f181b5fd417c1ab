// quivo-cli as a process of its own against simulated units: the files a command touches
// besides the settings file. The dated backup is never made through a planted link or over
// a file already there, a backup or an output named as an input file is refused, an output
// is never written through a link at its name and takes the user's umask, and a settings
// file only read is shared with other readers.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "sim/simulated_unit.h"
#include "tests/cli/child_process.h"
#include "tests/cli/cli_test_support.h"

namespace quivo::cli {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::ChildProcess;
using test::ChildResult;
using test::ChildSetup;
using test::Contains;
using test::FileText;
using test::StartFile;

// The backup names a write started within the next `seconds` may give itself.
std::vector<std::string> DatedBackupNames(int seconds)
{
    std::vector<std::string> names;
    const std::time_t now = std::time(nullptr);
    for (std::time_t at = now - 1; at <= now + seconds; ++at) {
        std::tm local{};
        localtime_r(&at, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
        names.push_back(std::string("quivo-backup-") + stamp + ".csv");
    }
    return names;
}

class CliFileSafety : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = test::FreshTestFolder();
        settingsFile_ = (folder_ / "building.csv").string();
        std::ofstream(settingsFile_, std::ios::binary) << StartFile();
        ASSERT_TRUE(unit_.Start());
        unit_.SetParameter("ASI", 60);
    }
    void TearDown() override { fs::remove_all(folder_); }

    bool Start(ChildProcess& child, std::vector<std::string> arguments, const sim::SimulatedUnit& unit,
               const fs::path& folder = {})
    {
        arguments.insert(arguments.begin(), QUIVO_CLI_PROGRAM);
        arguments.insert(arguments.end(), {"--port", unit.DevicePath()});
        ChildSetup setup;
        setup.folder = folder.empty() ? folder_.string() : folder.string();
        return child.Start(std::move(arguments), setup);
    }

    ChildResult RunCli(std::vector<std::string> arguments)
    {
        ChildProcess child;
        EXPECT_TRUE(Start(child, std::move(arguments), unit_));
        return child.Finish();
    }

    fs::path folder_;
    std::string settingsFile_;
    sim::SimulatedUnit unit_;
};

// Names others can foresee in a shared folder: whatever holds the dated name already (a
// link to a file only root may read, or a file of its own) is left as it is, and the
// backup goes under the next free name.
TEST_F(CliFileSafety, TheDatedBackupTakesNoNameThatIsAlreadyThere)
{
    struct Case {
        const char* name;
        bool link;
    };
    for (const Case& c : {Case{"planted link", true}, Case{"file already there", false}}) {
        SCOPED_TRACE(c.name);
        unit_.SetParameter("ASI", 60);
        const fs::path secret = folder_ / "secret";
        std::ofstream(secret, std::ios::binary) << "SECRET\n";
        fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
        const std::vector<std::string> planted = DatedBackupNames(60);
        for (const std::string& name : planted) {
            if (c.link)
                fs::create_symlink(secret, folder_ / name);
            else
                std::ofstream(folder_ / name, std::ios::binary) << "MINE\n";
        }

        const ChildResult result = RunCli({"write", settingsFile_, "--no-verify"});

        EXPECT_EQ(result.exit, 0) << result.err;
        EXPECT_EQ(FileText(secret), "SECRET\n");
        std::vector<fs::path> made;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("quivo-backup-") && name.ends_with("-2.csv")) {
                made.push_back(entry.path());
            } else if (!c.link && name.starts_with("quivo-backup-")) {
                EXPECT_EQ(FileText(entry.path()), "MINE\n") << name;
            }
        }
        ASSERT_EQ(made.size(), 1u) << result.err;
        EXPECT_FALSE(fs::is_symlink(made[0]));
        EXPECT_TRUE(FileText(made[0]).starts_with("ASI,60\r\nBSI,")) << FileText(made[0]);
        EXPECT_TRUE(Contains(result.err, made[0].filename().string() + " に保存しました")) << result.err;
        for (const std::string& name : planted)
            EXPECT_EQ(fs::is_symlink(fs::symlink_status(folder_ / name)), c.link) << name;
        for (const std::string& name : planted)
            fs::remove(folder_ / name);
        fs::remove(made[0]);
        fs::remove(secret);
    }
}

// The backup would put the unit's old settings over the file that was to be written: the
// same file under any name is refused before anything is sent.
TEST_F(CliFileSafety, ABackupThatIsTheInputFileIsRefused)
{
    fs::create_hard_link(settingsFile_, folder_ / "hard.csv");
    fs::create_symlink(settingsFile_, folder_ / "soft.csv");
    const std::string relative = (folder_ / "." / "building.csv").string();
    for (const std::string& backup :
         {settingsFile_, relative, (folder_ / "hard.csv").string(), (folder_ / "soft.csv").string()}) {
        SCOPED_TRACE(backup);
        const ChildResult result = RunCli({"write", settingsFile_, "--backup", backup});
        EXPECT_EQ(result.exit, 2) << result.err;
        EXPECT_TRUE(Contains(result.err, "同じファイルです")) << result.err;
        EXPECT_EQ(FileText(settingsFile_), StartFile());
        EXPECT_EQ(unit_.ReceivedText(), "");
    }
}

// The output would replace a file the command reads: the same file under any name is refused
// before anything is written.
TEST_F(CliFileSafety, AnOutputThatIsAnInputFileIsRefused)
{
    const fs::path course = folder_ / "course.csv";
    std::ofstream(course, std::ios::binary) << "0.0,5.0\n0.1,5.0\n";
    fs::create_hard_link(settingsFile_, folder_ / "hard.csv");
    fs::create_symlink(settingsFile_, folder_ / "soft.csv");
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    const std::vector<Case> cases = {
        {{"preview", settingsFile_, "-o", settingsFile_}, "は読み込む設定ファイル"},
        {{"preview", settingsFile_, "-o", (folder_ / "." / "building.csv").string()}, "は読み込む設定ファイル"},
        {{"preview", settingsFile_, "-o", (folder_ / "hard.csv").string()}, "は読み込む設定ファイル"},
        {{"preview", settingsFile_, "-o", (folder_ / "soft.csv").string()}, "は読み込む設定ファイル"},
        {{"preview", settingsFile_, "--course-file", course.string(), "-o", course.string()},
         "は読み込む震度の推移のファイル"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const ChildResult result = RunCli(c.arguments);
        EXPECT_EQ(result.exit, 2) << result.err;
        EXPECT_TRUE(Contains(result.err, c.message)) << result.err;
        EXPECT_TRUE(Contains(result.err, "と同じファイルです。別のファイルを指定してください")) << result.err;
        EXPECT_EQ(FileText(settingsFile_), StartFile());
        EXPECT_EQ(FileText(course), "0.0,5.0\n0.1,5.0\n");
    }
}

// The commands that write a file the user names; `name` is put in the test's folder.
std::vector<std::vector<std::string>> OutputCommands(const std::string& settingsFile, const std::string& name)
{
    return {{"export", name + ".csv"},
            {"read", "-o", name + ".csv"},
            {"report", "-o", name + ".html"},
            {"preview", settingsFile, "-o", name + ".svg"}};
}

// A link planted at the output's name (in a shared folder, under a name others can foresee)
// is refused and left alone: nothing is written where it leads.
TEST_F(CliFileSafety, AnOutputIsNeverWrittenThroughALinkAtItsName)
{
    const fs::path secret = folder_ / "secret";
    std::ofstream(secret, std::ios::binary) << "SECRET\n";
    for (const std::vector<std::string>& arguments : OutputCommands(settingsFile_, "planted")) {
        const std::string output = arguments[arguments.size() - 1];
        SCOPED_TRACE(arguments[0]);
        fs::create_symlink(secret, folder_ / output);
        const ChildResult result = RunCli(arguments);
        EXPECT_EQ(result.exit, 6) << result.err;
        EXPECT_TRUE(Contains(result.err, output + " に書き込めません: 通常のファイルではありません")) << result.err;
        EXPECT_EQ(FileText(secret), "SECRET\n");
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder_ / output)));
        fs::remove(folder_ / output);
    }
}

// A new output is made as the user's other new files are: the umask decides who may read it.
TEST_F(CliFileSafety, ANewOutputTakesTheUsersUmask)
{
    const mode_t saved = ::umask(027);  // the child takes it over
    for (const std::vector<std::string>& arguments : OutputCommands(settingsFile_, "masked")) {
        SCOPED_TRACE(arguments[0]);
        const ChildResult result = RunCli(arguments);
        EXPECT_EQ(result.exit, 0) << result.err;
        struct stat made {};
        EXPECT_EQ(::stat((folder_ / arguments.back()).c_str(), &made), 0);
        EXPECT_EQ(made.st_mode & 0777, 0640u);
    }
    ::umask(saved);
}

// A settings file another reader has open (another check, another write of the same file)
// is read all the same: one file checked, and written to several units at once (each run
// in a folder of its own, as the working files there are each run's alone).
TEST_F(CliFileSafety, AFileOnlyReadIsSharedWithOtherReaders)
{
    const int reader = ::open(settingsFile_.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(::flock(reader, LOCK_SH | LOCK_NB), 0);

    const ChildResult check = RunCli({"check", settingsFile_});
    EXPECT_EQ(check.exit, 0) << check.err;

    sim::SimulatedUnit second;
    ASSERT_TRUE(second.Start());
    const fs::path otherFolder = folder_ / "other";
    fs::create_directory(otherFolder);
    ChildProcess first, other;
    ASSERT_TRUE(Start(first, {"write", settingsFile_, "--no-backup"}, unit_));
    ASSERT_TRUE(Start(other, {"write", settingsFile_, "--no-backup"}, second, otherFolder));
    const ChildResult one = first.Finish();
    const ChildResult two = other.Finish();
    EXPECT_EQ(one.exit, 0) << one.err;
    EXPECT_EQ(two.exit, 0) << two.err;
    EXPECT_TRUE(Contains(unit_.ReceivedText(), "SAVE\r"));
    EXPECT_TRUE(Contains(second.ReceivedText(), "SAVE\r"));
    ::close(reader);
}

}  // namespace
}  // namespace quivo::cli
