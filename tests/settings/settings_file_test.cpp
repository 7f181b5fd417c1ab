// Splitting and formatting settings lines, and settings files on disk.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "file_size_limit.h"
#include "settings_file.h"
#include "text_file.h"

namespace quivo::settings {
namespace {

TEST(SplitSettingsLine, Cases)
{
    struct Case {
        const char* line;
        const char* key;
        std::int32_t value;
    };
    const std::vector<Case> cases = {
        {"ASI,45", "ASI", 45},
        {"ASI, 45", "ASI", 45},
        {"ASI,\t-12", "ASI", -12},
        {"ASI,+7", "ASI", 7},
        {"ASI,45,99", "ASI", 45},
        {"ASI,4.5", "ASI", 4},
        {"ASI,abc", "ASI", 0},
        {"ASI,", "ASI", 0},
        {"ASI", "ASI", 0},
        {"", "", 0},
        {" ASI ,3", " ASI ", 3},
        {"ASI,99999999999", "ASI", 2147483647},
        {"ASI,-99999999999", "ASI", -2147483647 - 1},
        {"ASI,2147483648", "ASI", 2147483647},
        {"ASI,-2147483648", "ASI", -2147483647 - 1},
        {"ASI,- 5", "ASI", 0},
    };
    for (const Case& c : cases) {
        const SettingsLine split = SplitSettingsLine(c.line);
        EXPECT_EQ(split.key, c.key) << c.line;
        EXPECT_EQ(split.value, c.value) << c.line;
    }
}

TEST(SettingsText, LinesAndDiskLineEnds)
{
    EXPECT_EQ(FormatSettingsLine("BZC", 1), "BZC,1\n");
    EXPECT_EQ(FormatSettingsLine("ART", -128), "ART,-128\n");
    EXPECT_EQ(ToDiskLineEnds("A,1\nB,2\n"), "A,1\r\nB,2\r\n");
}

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = std::filesystem::temp_directory_path() /
               ("quivo-text-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Path(const char* name) const { return (dir_ / name).string(); }

    static std::string Contents(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    static void Put(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    static std::vector<std::string> Lines(const std::string& path)
    {
        TextFileReader reader;
        EXPECT_TRUE(reader.Open(path));
        std::vector<std::string> lines;
        std::string line;
        while (reader.ReadLine(line) == ReadStatus::Line)
            lines.push_back(line);
        return lines;
    }

    std::filesystem::path dir_;
};

TEST_F(TextFileTest, ReadsCrLfLfAndALastLineWithoutEnd)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"crlf", "A,1\r\nB,2\r\n", {"A,1", "B,2"}},
        {"lf", "A,1\nB,2\n", {"A,1", "B,2"}},
        {"last line without end", "A,1\nB,2", {"A,1", "B,2"}},
        {"blank lines kept", "A,1\n\r\n\nB,2\n", {"A,1", "", "", "B,2"}},
        {"lone cr stays in the line", "A,1\rB,2\n", {"A,1\rB,2"}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        Put(Path("in.csv"), c.bytes);
        EXPECT_EQ(Lines(Path("in.csv")), c.lines) << c.name;
    }
}

TEST_F(TextFileTest, ReadsLinesLongerThanOneChunk)
{
    const std::string longLine(10000, 'x');
    Put(Path("long.csv"), "A,1\n" + longLine + "\nB,2");
    EXPECT_EQ(Lines(Path("long.csv")), (std::vector<std::string>{"A,1", longLine, "B,2"}));
}

TEST_F(TextFileTest, OpenFailures)
{
    std::filesystem::create_directory(Path("a-directory"));
    EXPECT_EQ(ReplaceTextFile(Path("a-directory"), "A,1\n").result, WriteResult::OpenFailed);
    EXPECT_EQ(ReplaceTextFile(Path("missing/out.csv"), "A,1\n").result, WriteResult::OpenFailed);
    TextFileReader reader;
    EXPECT_FALSE(reader.Open(Path("missing.csv")));
    EXPECT_NE(reader.error(), 0);
}

TEST_F(TextFileTest, FileHeldByAnotherProgramDoesNotOpenAndIsNotReplaced)
{
    Put(Path("held.csv"), "A,1\r\n");
    const int holder = ::open(Path("held.csv").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    TextFileReader reader;
    EXPECT_FALSE(reader.Open(Path("held.csv")));
    EXPECT_EQ(ReplaceTextFile(Path("held.csv"), "B,2\n").result, WriteResult::OpenFailed);
    EXPECT_EQ(Contents(Path("held.csv")), "A,1\r\n");
    ::close(holder);
}

// A FIFO would block the open (or the read) forever, a device would be read without end or
// replaced by a regular file: neither is a settings file.
TEST_F(TextFileTest, SpecialFilesAreRefusedAndLeftAsTheyAre)
{
    ASSERT_EQ(::mkfifo(Path("fifo.csv").c_str(), 0644), 0);
    std::filesystem::create_directory(Path("folder.csv"));
    for (const std::string path : {Path("fifo.csv"), Path("folder.csv"), std::string("/dev/null"),
                                   std::string("/dev/zero")}) {
        TextFileReader reader;
        EXPECT_FALSE(reader.Open(path)) << path;
        EXPECT_EQ(ReplaceTextFile(path, "A,1\n").result, WriteResult::OpenFailed) << path;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(Path("fifo.csv")));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

TEST_F(TextFileTest, ReadingStopsPastTheSizeLimit)
{
    struct Case {
        std::size_t size;
        bool read;
    };
    for (const Case c : {Case{kSettingsFileLimit, true}, Case{kSettingsFileLimit + 1, false}}) {
        // One line of the whole size: also the case that must not take quadratic time.
        Put(Path("big.csv"), std::string(c.size, 'x'));
        TextFileReader reader;
        ASSERT_TRUE(reader.Open(Path("big.csv")));
        std::string line;
        EXPECT_EQ(reader.ReadLine(line), c.read ? ReadStatus::Line : ReadStatus::Error) << c.size;
        if (!c.read) {
            EXPECT_EQ(reader.error(), EFBIG);
            EXPECT_EQ(SystemErrorText(reader.error()), "ファイルが大きすぎます(1 MiB まで)");
        }
    }
}

TEST_F(TextFileTest, ReplaceWritesANewFileAndLeavesNoTemporary)
{
    Put(Path("old.csv"), "OLD,1\r\n");
    ASSERT_EQ(ReplaceTextFile(Path("old.csv"), "A,1\n").result, WriteResult::Written);
    EXPECT_EQ(Contents(Path("old.csv")), "A,1\r\n");
    ASSERT_EQ(ReplaceTextFile(Path("new.csv"), "B,2\n").result, WriteResult::Written);
    EXPECT_EQ(Contents(Path("new.csv")), "B,2\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 2);
}

TEST_F(TextFileTest, ReplaceThatFailsPartWayKeepsTheOldFile)
{
    Put(Path("keep.csv"), "OLD,1\r\n");
    WriteOutcome outcome;
    {
        quivo::testing::FileSizeLimit limit(8);
        outcome = ReplaceTextFile(Path("keep.csv"), "ASI,45\nBSI,25\nCSI,14\n");
    }
    EXPECT_EQ(outcome.result, WriteResult::WriteFailed);
    EXPECT_EQ(outcome.error, EFBIG);
    EXPECT_EQ(Contents(Path("keep.csv")), "OLD,1\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 1) << "no temporary left behind";
}

TEST_F(TextFileTest, ReplaceKeepsModeOwnerAndLinks)
{
    Put(Path("moded.csv"), "OLD\r\n");
    ::chmod(Path("moded.csv").c_str(), 0640);
    ASSERT_EQ(ReplaceTextFile(Path("moded.csv"), "A,1\n").result, WriteResult::Written);
    EXPECT_EQ(std::filesystem::status(Path("moded.csv")).permissions(), static_cast<std::filesystem::perms>(0640));

    // A second name of the same file sees the new settings, as it would after any edit.
    Put(Path("linked.csv"), "OLD\r\n");
    std::filesystem::create_hard_link(Path("linked.csv"), Path("other-name.csv"));
    ASSERT_EQ(ReplaceTextFile(Path("linked.csv"), "B,2\n").result, WriteResult::Written);
    EXPECT_EQ(Contents(Path("other-name.csv")), "B,2\r\n");
    EXPECT_EQ(std::filesystem::hard_link_count(Path("linked.csv")), 2u);

    // A link is followed: the file it names is replaced where it lies.
    Put(Path("target.csv"), "OLD\r\n");
    std::filesystem::create_symlink(Path("target.csv"), Path("link.csv"));
    ASSERT_EQ(ReplaceTextFile(Path("link.csv"), "C,3\n").result, WriteResult::Written);
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.csv")));
    EXPECT_EQ(Contents(Path("target.csv")), "C,3\r\n");

    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make a file another user's";
    Put(Path("theirs.csv"), "OLD\r\n");
    ASSERT_EQ(::chown(Path("theirs.csv").c_str(), 65534, 65534), 0);
    ASSERT_EQ(ReplaceTextFile(Path("theirs.csv"), "D,4\n").result, WriteResult::Written);
    struct stat after {};
    ASSERT_EQ(::stat(Path("theirs.csv").c_str(), &after), 0);
    EXPECT_EQ(after.st_uid, 65534u);
    EXPECT_EQ(after.st_gid, 65534u);
}

// A writable file in a folder that takes no new file is rewritten in place. The superuser
// may create files anywhere, so the export runs as an ordinary user in a child process.
TEST_F(TextFileTest, ReplaceInAFolderThatTakesNoNewFileRewritesInPlace)
{
    Put(Path("shared.csv"), "OLD\r\n");
    ::chmod(Path("shared.csv").c_str(), 0666);
    ::chmod(dir_.c_str(), 0555);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        const WriteOutcome outcome = ReplaceTextFile(Path("shared.csv"), "A,1\n");
        ::_exit(outcome.result == WriteResult::Written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::chmod(dir_.c_str(), 0755);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Contents(Path("shared.csv")), "A,1\r\n");
}

}  // namespace
}  // namespace quivo::settings
