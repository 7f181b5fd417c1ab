// Settings files on disk: what only a POSIX system has (flock held by another program,
// FIFOs and devices, a size limit per process, owners and modes, a folder only some users
// may write).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "settings/text_file.h"
#include "tests/settings/text_file_fixture.h"
#include "tests/support/system_fixtures.h"

namespace quivo::settings {
namespace {

TEST_F(TextFileTest, FileHeldByAnotherProgramDoesNotOpenAndIsNotReplaced)
{
    Put(Path("held.csv"), "A,1\r\n");
    const int holder = ::open(Path("held.csv").c_str(), O_RDONLY);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    TextFileReader reader;
    EXPECT_FALSE(reader.Open(Path("held.csv")));
    EXPECT_EQ(ReplaceTextFile(Path("held.csv"), "B,2\n").result, platform::ReplaceResult::OpenFailed);
    EXPECT_EQ(Contents(Path("held.csv")), "A,1\r\n");
    ::close(holder);
}

// A FIFO would block the open (or the read) forever, a device would be read without end or
// replaced by a regular file: neither is a settings file.
TEST_F(TextFileTest, SpecialFilesAreRefusedAndLeftAsTheyAre)
{
    ASSERT_EQ(::mkfifo(Path("fifo.csv").c_str(), 0644), 0);
    std::filesystem::create_directory(Path("folder.csv"));
    for (const std::string& path :
         {Path("fifo.csv"), Path("folder.csv"), std::string("/dev/null"), std::string("/dev/zero")}) {
        TextFileReader reader;
        EXPECT_FALSE(reader.Open(path)) << path;
        EXPECT_EQ(ReplaceTextFile(path, "A,1\n").result, platform::ReplaceResult::OpenFailed) << path;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(Path("fifo.csv")));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

TEST_F(TextFileTest, ReplaceThatFailsPartWayKeepsTheOldFile)
{
    Put(Path("keep.csv"), "OLD,1\r\n");
    platform::ReplaceOutcome outcome;
    {
        const auto limit = quivo::testing::LimitFileWrites(8);
        outcome = ReplaceTextFile(Path("keep.csv"), "ASI,45\nBSI,25\nCSI,14\n");
    }
    EXPECT_EQ(outcome.result, platform::ReplaceResult::WriteFailed);
    EXPECT_EQ(outcome.error, EFBIG);
    EXPECT_EQ(Contents(Path("keep.csv")), "OLD,1\r\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"keep.csv"}) << "no temporary left behind";
}

TEST_F(TextFileTest, ReplaceKeepsModeAndOwner)
{
    Put(Path("moded.csv"), "OLD\r\n");
    ::chmod(Path("moded.csv").c_str(), 0640);
    ASSERT_EQ(ReplaceTextFile(Path("moded.csv"), "A,1\n").result, platform::ReplaceResult::Written);
    EXPECT_EQ(std::filesystem::status(Path("moded.csv")).permissions(), static_cast<std::filesystem::perms>(0640));

    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make a file another user's";
    Put(Path("theirs.csv"), "OLD\r\n");
    ASSERT_EQ(::chown(Path("theirs.csv").c_str(), 65534, 65534), 0);
    ASSERT_EQ(ReplaceTextFile(Path("theirs.csv"), "D,4\n").result, platform::ReplaceResult::Written);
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
        const platform::ReplaceOutcome outcome = ReplaceTextFile(Path("shared.csv"), "A,1\n");
        ::_exit(outcome.result == platform::ReplaceResult::Written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::chmod(dir_.c_str(), 0755);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Contents(Path("shared.csv")), "A,1\r\n");
}

}  // namespace
}  // namespace quivo::settings
