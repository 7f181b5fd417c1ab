// The work record on POSIX: the XDG state folder or the one in HOME, folders and file made for
// the user alone, a folder that takes nothing new; and for the shared tests, flock as another
// program's hold and forked writers.
#include "platform/process/record_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/process/program_environment.h"
#include "platform/process/state_file.h"
#include "tests/support/scratch_folder_test.h"
#include "tests/system/record_file_test_system.h"

namespace quivo::platform {
namespace record_test {

const char* const kStateBaseVariable = "XDG_STATE_HOME";
const char* const kStateFolderName = "quivo";

void SetEnvironment(const char* name, const char* value)
{
    if (value == nullptr)
        ::unsetenv(name);
    else
        ::setenv(name, value, 1);
}

namespace {

class FlockHeld final : public HeldLock {
public:
    explicit FlockHeld(int fd) : fd_(fd) {}
    ~FlockHeld() override { ::close(fd_); }

private:
    int fd_;
};

// One writer, after all have been started: the go pipe gives end of file once the parent
// closes its end.
[[noreturn]] void BeAWriter(int writer, int lines, int go)
{
    char byte = 0;
    if (::read(go, &byte, 1) != 0)
        ::_exit(2);
    for (int n = 0; n < lines; ++n) {
        if (AppendRecordLine(kWritersRecord, WriterLine(writer, n)).error != 0)
            ::_exit(1);
    }
    ::_exit(0);
}

}  // namespace

std::unique_ptr<HeldLock> HoldAppendLock(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return nullptr;
    }
    return std::make_unique<FlockHeld>(fd);
}

bool RunWriterPrograms(int writers, int lines)
{
    int go[2];
    if (::pipe2(go, O_CLOEXEC) != 0)
        return false;
    std::vector<pid_t> children;
    for (int writer = 0; writer < writers; ++writer) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(go[1]);
            BeAWriter(writer, lines, go[0]);
        }
        if (child > 0)
            children.push_back(child);
    }
    ::close(go[0]);
    ::close(go[1]);
    bool allWrote = children.size() == static_cast<std::size_t>(writers);
    for (const pid_t child : children) {
        int status = 0;
        const bool wrote = ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        allWrote = allWrote && wrote;
    }
    return allWrote;
}

}  // namespace record_test

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr uid_t kNobody = 65534;

// Both variables the folder depends on, put back as they were at the end.
class RecordFolderTest : public quivo::testing::ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        savedState_ = EnvironmentValue("XDG_STATE_HOME");
        savedHome_ = EnvironmentValue("HOME");
    }
    void TearDown() override
    {
        record_test::SetEnvironment("XDG_STATE_HOME", savedState_ ? savedState_->c_str() : nullptr);
        record_test::SetEnvironment("HOME", savedHome_ ? savedHome_->c_str() : nullptr);
        ScratchFolderTest::TearDown();
    }

    // A value with '@' standing for the scratch folder; null stays null.
    std::optional<std::string> InScratch(const char* value) const
    {
        if (value == nullptr)
            return std::nullopt;
        std::string text = value;
        if (text.starts_with('@'))
            text.replace(0, 1, dir_.string());
        return text;
    }
    void Set(const char* name, const char* value)
    {
        const std::optional<std::string> text = InScratch(value);
        record_test::SetEnvironment(name, text ? text->c_str() : nullptr);
    }

    std::optional<std::string> savedState_;
    std::optional<std::string> savedHome_;
};

TEST_F(RecordFolderTest, IsTheXdgStateFolderElseTheOneInHome)
{
    struct Case {
        const char* name;
        const char* state;     // XDG_STATE_HOME; null: not set
        const char* home;      // HOME; null: not set
        const char* expected;  // the record's path; null: no state folder
    };
    const Case cases[] = {
        {"XDG_STATE_HOME absolute", "@/xdg", "@/home", "@/xdg/quivo/records.jsonl"},
        {"XDG_STATE_HOME with slashes at its end", "@/xdg//", "@/home", "@/xdg/quivo/records.jsonl"},
        {"XDG_STATE_HOME relative is not used", "xdg", "@/home", "@/home/.local/state/quivo/records.jsonl"},
        {"XDG_STATE_HOME empty", "", "@/home", "@/home/.local/state/quivo/records.jsonl"},
        {"XDG_STATE_HOME not set", nullptr, "@/home", "@/home/.local/state/quivo/records.jsonl"},
        {"no HOME either", nullptr, nullptr, nullptr},
        {"HOME relative", "xdg", "home", nullptr},
    };
    for (const Case& c : cases) {
        Set("XDG_STATE_HOME", c.state);
        Set("HOME", c.home);
        const record_test::ReadLines read = record_test::ReadAllLines("records.jsonl");
        if (c.expected != nullptr) {
            EXPECT_EQ(read.outcome.error, 0) << c.name << ": " << read.outcome.text;
            EXPECT_EQ(read.outcome.path, InScratch(c.expected)) << c.name;
            continue;
        }
        EXPECT_NE(read.outcome.error, 0) << c.name;
        EXPECT_EQ(read.outcome.path, "") << c.name;
        const RecordOutcome appended = AppendRecordLine("records.jsonl", "{}");
        EXPECT_NE(appended.error, 0) << c.name;
        EXPECT_FALSE(appended.text.empty()) << c.name;
        EXPECT_TRUE(fs::is_empty(dir_)) << c.name << ": nothing made in the current folder";
    }
}

fs::perms Mode(const fs::path& path)
{
    return fs::status(path).permissions();
}

// Parents made on the way belong to the user alone too; a folder that was there keeps its mode.
TEST_F(RecordFolderTest, FoldersAndFileAreMadeForTheUserAlone)
{
    const mode_t savedMask = ::umask(022);
    Set("XDG_STATE_HOME", "@/base/state");
    const fs::perms scratchMode = Mode(dir_);
    const RecordOutcome outcome = AppendRecordLine("records.jsonl", "{}");
    ::umask(savedMask);
    ASSERT_EQ(outcome.error, 0) << outcome.text;
    for (const fs::path& folder : {dir_ / "base", dir_ / "base/state", dir_ / "base/state/quivo"})
        EXPECT_EQ(Mode(folder), fs::perms::owner_all) << folder;
    EXPECT_EQ(Mode(dir_ / "base/state/quivo/records.jsonl"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Mode(dir_), scratchMode);
}

// A state file held whole is the user's alone too, in a state folder it made.
TEST_F(RecordFolderTest, AStateFileAndItsFolderAreMadeForTheUserAlone)
{
    const mode_t savedMask = ::umask(022);
    Set("XDG_STATE_HOME", "@/base");
    const RecordOutcome outcome = PlaceStateFile("job.json", "{}\n");
    ::umask(savedMask);
    ASSERT_EQ(outcome.error, 0) << outcome.text;
    EXPECT_EQ(Mode(dir_ / "base/quivo"), fs::perms::owner_all);
    EXPECT_EQ(Mode(dir_ / "base/quivo/job.json"), fs::perms::owner_read | fs::perms::owner_write);
}

// The superuser may write anywhere, so as root (as in CI) the append runs in a child that has
// become an ordinary user, who owns the scratch folder.
int AppendAsAnOrdinaryUser(const fs::path& scratch)
{
    if (::geteuid() != 0)
        return AppendRecordLine("records.jsonl", "{}").error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(scratch))
        ::lchown(entry.path().c_str(), kNobody, kNobody);
    ::lchown(scratch.c_str(), kNobody, kNobody);
    int result[2];
    if (::pipe2(result, O_CLOEXEC) != 0)
        return errno;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(result[0]);
        int error = EPERM;
        if (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0)
            error = AppendRecordLine("records.jsonl", "{}").error;
        ::_exit(::write(result[1], &error, sizeof error) == sizeof error ? 0 : 1);
    }
    ::close(result[1]);
    int error = ECHILD;
    if (child < 0 || ::read(result[0], &error, sizeof error) != sizeof error)
        error = ECHILD;
    ::close(result[0]);
    if (child > 0)
        ::waitpid(child, nullptr, 0);
    return error;
}

TEST_F(RecordFolderTest, AFolderThatTakesNothingNewIsAnErrorAtOnce)
{
    struct Case {
        const char* name;
        const char* readOnly;  // the folder made read-only, in the scratch folder
    };
    const Case cases[] = {
        {"no state folder, in a base that takes no folder", "base"},
        {"no record, in a state folder that takes no file", "base/quivo"},
    };
    Set("XDG_STATE_HOME", "@/base");
    for (const Case& c : cases) {
        fs::remove_all(dir_ / "base");
        fs::create_directories(dir_ / c.readOnly);
        const auto start = std::chrono::steady_clock::now();
        ::chmod((dir_ / c.readOnly).c_str(), 0500);
        const int error = AppendAsAnOrdinaryUser(dir_);
        const auto took = std::chrono::steady_clock::now() - start;
        ::chmod((dir_ / c.readOnly).c_str(), 0700);
        EXPECT_EQ(error, EACCES) << c.name << ": " << std::strerror(error);
        EXPECT_LT(took, 1s) << c.name;
        EXPECT_FALSE(fs::exists(dir_ / "base/quivo/records.jsonl")) << c.name;
    }
}

}  // namespace
}  // namespace quivo::platform
