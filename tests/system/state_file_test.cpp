// The state folder's files held whole on every system: placed only while the name is free, by
// one of many at once, read back, removed, and nothing reached through a link or taken for a
// file that is none.
#include "platform/process/state_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/process/local_file.h"
#include "platform/process/program_environment.h"
#include "tests/support/scratch_folder_test.h"
#include "tests/support/system_fixtures.h"
#include "tests/system/record_file_test_system.h"

namespace quivo::platform {
namespace {

namespace fs = std::filesystem;
using namespace record_test;

std::string Utf8(const fs::path& path)
{
    const std::u8string utf8 = path.u8string();
    return {utf8.begin(), utf8.end()};
}

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(Utf8(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

class StateFileTest : public quivo::testing::ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        saved_ = EnvironmentValue(kStateBaseVariable);
        SetEnvironment(kStateBaseVariable, Utf8(dir_ / "state").c_str());
    }
    void TearDown() override
    {
        SetEnvironment(kStateBaseVariable, saved_ ? saved_->c_str() : nullptr);
        ScratchFolderTest::TearDown();
    }

    fs::path Folder() const { return dir_ / "state" / kStateFolderName; }

    std::optional<std::string> saved_;
};

// Placed, refused while placed (the first one's bytes kept), read, removed, placed again; no
// file of the writing is left beside it.
TEST_F(StateFileTest, APlacedFileKeepsItsNameUntilItIsRemoved)
{
    const StateFileContent none = ReadStateFile("job.json", 1024);
    EXPECT_EQ(none.outcome.error, 0) << none.outcome.text;
    EXPECT_FALSE(none.present);
    EXPECT_FALSE(fs::exists(dir_ / "state")) << "reading makes nothing";

    const RecordOutcome placed = PlaceStateFile("job.json", "first\n");
    ASSERT_EQ(placed.error, 0) << placed.text;
    EXPECT_EQ(placed.path, Utf8(Folder() / "job.json"));
    const RecordOutcome second = PlaceStateFile("job.json", "second\n");
    EXPECT_EQ(second.error, kFileExists);
    EXPECT_FALSE(second.text.empty());
    EXPECT_EQ(Names(Folder()), std::vector<std::string>{"job.json"});

    const StateFileContent read = ReadStateFile("job.json", 1024);
    EXPECT_EQ(read.outcome.error, 0) << read.outcome.text;
    EXPECT_TRUE(read.present);
    EXPECT_EQ(read.bytes, "first\n");
    EXPECT_EQ(ReadStateFile("job.json", 3).outcome.error, kFileTooLarge);

    EXPECT_EQ(RemoveStateFile("job.json").error, 0);
    EXPECT_EQ(RemoveStateFile("job.json").error, kNoSuchStateFile);
    EXPECT_FALSE(ReadStateFile("job.json", 1024).present);
    ASSERT_EQ(PlaceStateFile("job.json", "third\n").error, 0);
    EXPECT_EQ(Bytes(Folder() / "job.json"), "third\n");
}

TEST_F(StateFileTest, NothingToRemoveIsNamedSo)
{
    EXPECT_EQ(RemoveStateFile("job.json").error, kNoSuchStateFile) << "no state folder yet";
    fs::create_directories(Folder());
    EXPECT_EQ(RemoveStateFile("job.json").error, kNoSuchStateFile) << "no file";
}

TEST_F(StateFileTest, NamesThatAreNoPlainFileNameAreRefused)
{
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "a:b"}) {
        EXPECT_EQ(PlaceStateFile(name, "x").error, kInvalidRecordArgument) << name;
        EXPECT_EQ(ReadStateFile(name, 10).outcome.error, kInvalidRecordArgument) << name;
        EXPECT_EQ(RemoveStateFile(name).error, kInvalidRecordArgument) << name;
    }
    EXPECT_FALSE(fs::exists(dir_ / "state"));
}

// Threads of one program as programs do: of many placing the file at once one only succeeds,
// and the file holds that one's bytes whole.
TEST_F(StateFileTest, OfManyPlacingAtOnceOneSucceeds)
{
    constexpr int kPlacers = 8;
    std::atomic<int> placed{0};
    std::atomic<int> refused{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> placers;
    for (int i = 0; i < kPlacers; ++i)
        placers.emplace_back([&, i] {
            while (!go)
                std::this_thread::yield();
            const int error = PlaceStateFile("job.json", std::string(5000, static_cast<char>('a' + i))).error;
            if (error == 0)
                ++placed;
            else if (error == kFileExists)
                ++refused;
        });
    go = true;
    for (std::thread& placer : placers)
        placer.join();
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(refused, kPlacers - 1);
    const std::string bytes = Bytes(Folder() / "job.json");
    ASSERT_EQ(bytes.size(), 5000u);
    EXPECT_EQ(bytes, std::string(5000, bytes[0]));
    EXPECT_EQ(Names(Folder()), std::vector<std::string>{"job.json"});
}

// A link at the name is taken, never followed: placing is refused, reading too, and removing
// leaves it; where it leads nothing changes. Anything but a regular file is left alone too.
TEST_F(StateFileTest, ALinkAtTheNameIsLeftAlone)
{
    fs::create_directories(Folder());
    const fs::path elsewhere = dir_ / "elsewhere.json";
    std::ofstream(elsewhere, std::ios::binary) << "precious\n";
    if (!quivo::testing::MakeLink(Utf8(elsewhere), Utf8(Folder() / "job.json")))
        GTEST_SKIP() << "symbolic links need a privilege on Windows, and Wine makes none";

    EXPECT_EQ(PlaceStateFile("job.json", "planted over\n").error, kFileExists);
    EXPECT_NE(ReadStateFile("job.json", 1024).outcome.error, 0);
    EXPECT_EQ(RemoveStateFile("job.json").error, kNotRegularFile);
    EXPECT_TRUE(fs::is_symlink(Folder() / "job.json"));
    EXPECT_EQ(Bytes(elsewhere), "precious\n");
}

TEST_F(StateFileTest, AFolderAtTheNameIsLeftAlone)
{
    fs::create_directories(Folder() / "job.json");
    EXPECT_EQ(PlaceStateFile("job.json", "x").error, kFileExists);
    EXPECT_NE(ReadStateFile("job.json", 1024).outcome.error, 0);
    EXPECT_NE(RemoveStateFile("job.json").error, 0);
    EXPECT_TRUE(fs::is_directory(Folder() / "job.json"));
}

// A link in the place of the state folder leads nowhere.
TEST_F(StateFileTest, ALinkAsTheStateFolderIsRefused)
{
    const fs::path elsewhere = dir_ / "elsewhere";
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "job.json", std::ios::binary) << "precious\n";
    fs::create_directories(Folder().parent_path());
    if (!quivo::testing::MakeLink(Utf8(elsewhere), Utf8(Folder())))
        GTEST_SKIP() << "symbolic links need a privilege on Windows, and Wine makes none";
    EXPECT_NE(PlaceStateFile("new.json", "x").error, 0);
    EXPECT_NE(ReadStateFile("job.json", 1024).outcome.error, 0);
    EXPECT_NE(RemoveStateFile("job.json").error, 0);
    EXPECT_EQ(Names(elsewhere), std::vector<std::string>{"job.json"});
    EXPECT_EQ(Bytes(elsewhere / "job.json"), "precious\n");
}

}  // namespace
}  // namespace quivo::platform
