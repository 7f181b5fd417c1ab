// The user's work record on every system: lines appended whole by programs at once, read back
// without a cut last line, a bounded wait for another append, and nothing reached through a
// link or taken for a file that is none.
#include "platform/process/record_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/process/local_file.h"
#include "platform/process/program_environment.h"
#include "tests/support/scratch_folder_test.h"
#include "tests/support/system_fixtures.h"
#include "tests/system/record_file_test_system.h"

namespace quivo::platform {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace record_test;

std::string Utf8(const fs::path& path)
{
    const std::u8string utf8 = path.u8string();
    return {utf8.begin(), utf8.end()};
}

fs::path PathOfUtf8(const std::string& utf8)
{
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The state folder's base in the test's scratch folder, the variable that named it before put
// back at the end.
class RecordFileTest : public quivo::testing::ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        saved_ = EnvironmentValue(kStateBaseVariable);
        SetBase(dir_ / "state");
    }
    void TearDown() override
    {
        SetEnvironment(kStateBaseVariable, saved_ ? saved_->c_str() : nullptr);
        ScratchFolderTest::TearDown();
    }

    void SetBase(const fs::path& base)
    {
        base_ = base;
        SetEnvironment(kStateBaseVariable, Utf8(base).c_str());
    }
    fs::path Folder() const { return base_ / kStateFolderName; }
    fs::path Record() const { return Folder() / "records.jsonl"; }

    fs::path base_;
    std::optional<std::string> saved_;
};

TEST_F(RecordFileTest, AppendedLinesComeBackInOrderFromAFolderMadeForThem)
{
    SetBase(dir_ / "not" / "there" / "yet");
    const std::vector<std::string> lines = {R"({"operation":"write","result":"ok"})", "", "装置に書き込みました",
                                            std::string(70000, 'x')};
    std::string written;
    for (const std::string& line : lines) {
        const RecordOutcome outcome = AppendRecordLine("records.jsonl", line);
        ASSERT_EQ(outcome.error, 0) << outcome.text;
        EXPECT_EQ(PathOfUtf8(outcome.path), Record());
        written += line + "\n";
    }
    EXPECT_EQ(Bytes(Record()), written) << "line feeds alone, on every system";

    const ReadLines read = ReadAllLines("records.jsonl");
    EXPECT_EQ(read.outcome.error, 0) << read.outcome.text;
    EXPECT_EQ(PathOfUtf8(read.outcome.path), Record());
    EXPECT_EQ(read.lines, lines);
}

TEST_F(RecordFileTest, NothingRecordedYetIsAnEmptyRecordAndReadingMakesNothing)
{
    const ReadLines read = ReadAllLines("records.jsonl");
    EXPECT_EQ(read.outcome.error, 0) << read.outcome.text;
    EXPECT_EQ(PathOfUtf8(read.outcome.path), Record());
    EXPECT_TRUE(read.lines.empty());
    EXPECT_FALSE(fs::exists(base_));

    fs::create_directories(Folder());
    EXPECT_EQ(ReadAllLines("records.jsonl").outcome.error, 0) << "a folder without the file";
    EXPECT_FALSE(fs::exists(Record()));
}

// A last line without its line feed may be an append under way, and is not listed.
TEST_F(RecordFileTest, ReadingListsCompleteLinesOnly)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"empty file", "", {}},
        {"one cut line", R"({"operation":"re)", {}},
        {"complete lines", "one\ntwo\n", {"one", "two"}},
        {"complete lines then a cut one", "one\ntwo\nthr", {"one", "two"}},
        {"an empty line", "\n", {""}},
        {"a carriage return is the line's", "one\r\n", {"one\r"}},
    };
    for (const Case& c : cases) {
        Put(Record(), c.bytes);
        const ReadLines read = ReadAllLines("records.jsonl");
        EXPECT_EQ(read.outcome.error, 0) << c.name << ": " << read.outcome.text;
        EXPECT_EQ(read.lines, c.lines) << c.name;
    }
}

// A writer that died part way left a cut line: the next line must not be glued to it.
TEST_F(RecordFileTest, AnAppendAfterACutLineStaysALineOfItsOwn)
{
    Put(Record(), "{\"a\":1}\n{\"b\":");
    ASSERT_EQ(AppendRecordLine("records.jsonl", "{\"c\":3}").error, 0);
    EXPECT_EQ(ReadAllLines("records.jsonl").lines, (std::vector<std::string>{"{\"a\":1}", "{\"b\":", "{\"c\":3}"}));
}

TEST_F(RecordFileTest, NamesThatAreNoPlainFileNameAndLinesOfMoreThanOneAreRefused)
{
    struct Case {
        const char* why;
        std::string name;
        std::string line;
    };
    const Case cases[] = {
        {"no name", "", "{}"},
        {"the folder itself", ".", "{}"},
        {"the folder above", "..", "{}"},
        {"a POSIX folder part", "sub/records.jsonl", "{}"},
        {"a Windows folder part", "sub\\records.jsonl", "{}"},
        {"a Windows stream", "records.jsonl:hidden", "{}"},
        {"a line feed in the line", "records.jsonl", "{}\n{}"},
        {"a line ending in a line feed", "records.jsonl", "{}\n"},
    };
    for (const Case& c : cases) {
        const RecordOutcome outcome = AppendRecordLine(c.name, c.line);
        EXPECT_EQ(outcome.error, kInvalidRecordArgument) << c.why;
        EXPECT_FALSE(outcome.text.empty()) << c.why;
        EXPECT_FALSE(fs::exists(base_)) << c.why << ": nothing is made";
    }
    for (const char* name : {"", ".", "..", "sub/records.jsonl", "sub\\records.jsonl", "records.jsonl:hidden"})
        EXPECT_EQ(ReadAllLines(name).outcome.error, kInvalidRecordArgument) << name;
}

// Lines across the pieces a reading takes, one longer than any line kept: that one is passed
// over and every other comes whole.
TEST_F(RecordFileTest, ALineLongerThanTheLimitIsPassedOverAndTheOthersRead)
{
    const std::string longest(kRecordLineLimit, 'y');
    const std::vector<std::string> kept = {"first", std::string(100000, 'a'), longest, "last"};
    Put(Record(), kept[0] + "\n" + kept[1] + "\n" + std::string(kRecordLineLimit + 1, 'x') + "\n" + kept[2] + "\n" +
                      std::string(3 * kRecordLineLimit, 'z') + "\n" + kept[3] + "\n");
    const ReadLines read = ReadAllLines("records.jsonl");
    EXPECT_EQ(read.outcome.error, 0) << read.outcome.text;
    EXPECT_EQ(read.lines, kept);
}

// A file at its size limit takes no more lines, so that the caller goes on in another; below
// it a line goes in, even one that takes the file past the limit.
TEST_F(RecordFileTest, AFileAtItsSizeLimitTakesNoLine)
{
    Put(Record(), "0123456789\n");
    EXPECT_EQ(AppendRecordLine("records.jsonl", "more", kRecordLockLimit, 12).error, 0);
    EXPECT_EQ(AppendRecordLine("records.jsonl", "again", kRecordLockLimit, 16).error, kFileTooLarge);
    EXPECT_EQ(Bytes(Record()), "0123456789\nmore\n");
}

TEST_F(RecordFileTest, TheStateFoldersFilesAreListed)
{
    EXPECT_EQ(ListRecordFiles().outcome.error, 0) << "no folder yet is no file";
    EXPECT_TRUE(ListRecordFiles().names.empty());
    Put(Folder() / "a.jsonl", "");
    Put(Folder() / "b.jsonl", "");
    RecordNames listed = ListRecordFiles();
    EXPECT_EQ(listed.outcome.error, 0) << listed.outcome.text;
    std::sort(listed.names.begin(), listed.names.end());
    EXPECT_EQ(listed.names, (std::vector<std::string>{"a.jsonl", "b.jsonl"}));
}

// Every writer's lines, each whole, in the order it wrote them, and nothing else.
TEST_F(RecordFileTest, ProgramsAppendingAtOnceLoseNoLineAndMixNone)
{
    constexpr int kWriters = 3;
    constexpr int kLines = 200;
    ASSERT_TRUE(RunWriterPrograms(kWriters, kLines));
    const ReadLines read = ReadAllLines(kWritersRecord);
    ASSERT_EQ(read.outcome.error, 0) << read.outcome.text;
    EXPECT_EQ(read.lines.size(), std::size_t{kWriters * kLines});
    int next[kWriters] = {};
    for (const std::string& line : read.lines) {
        bool known = false;
        for (int writer = 0; writer < kWriters && !known; ++writer) {
            known = next[writer] < kLines && line == WriterLine(writer, next[writer]);
            next[writer] += known ? 1 : 0;
        }
        ASSERT_TRUE(known) << "a line no writer wrote in that place: " << line.substr(0, 60);
    }
    for (int writer = 0; writer < kWriters; ++writer)
        EXPECT_EQ(next[writer], kLines) << "writer " << writer;
}

// A stuck writer holds up an append for its limit and no longer, and a listing not at all.
TEST_F(RecordFileTest, AnAppendGivesUpWithinItsLimitWhileAnotherHoldsTheRecord)
{
    ASSERT_EQ(AppendRecordLine("records.jsonl", "first").error, 0);
    {
        const std::unique_ptr<HeldLock> held = HoldAppendLock(Utf8(Record()));
        ASSERT_TRUE(held);
        const auto start = std::chrono::steady_clock::now();
        const RecordOutcome outcome = AppendRecordLine("records.jsonl", "second", 300ms);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(outcome.error, kRecordBusy);
        EXPECT_FALSE(outcome.text.empty());
        EXPECT_GE(took, 300ms);
        EXPECT_LT(took, 1500ms);
        EXPECT_EQ(ReadAllLines("records.jsonl").lines, std::vector<std::string>{"first"});
    }
    ASSERT_EQ(AppendRecordLine("records.jsonl", "second").error, 0);
    EXPECT_EQ(ReadAllLines("records.jsonl").lines, (std::vector<std::string>{"first", "second"}));
}

// Something put in the place of the record file or of the state folder, with `elsewhere` as the
// place a link leads to; false where this system cannot make it.
struct PlantCase {
    const char* name;
    bool (*plant)(const fs::path& folder, const fs::path& elsewhere);
};

void PrintTo(const PlantCase& c, std::ostream* out)
{
    *out << c.name;
}

bool LinkIn(const fs::path& target, const fs::path& name)
{
    fs::create_directories(name.parent_path());
    return quivo::testing::MakeLink(Utf8(target), Utf8(name));
}

// Names and bytes of everything under `folder`.
std::map<std::string, std::string> Snapshot(const fs::path& folder)
{
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        entries[Utf8(entry.path())] = entry.is_regular_file() ? Bytes(entry.path()) : "(no file)";
    return entries;
}

class PlantedRecordTest : public RecordFileTest, public ::testing::WithParamInterface<PlantCase> {};

// What is planted is refused, by an append and by a listing, and stays as it was; nothing
// where a link leads is made or changed.
TEST_P(PlantedRecordTest, IsRefusedAndLeftAlone)
{
    const fs::path elsewhere = dir_ / "elsewhere";
    Put(elsewhere / "records.jsonl", "precious\n");
    if (!GetParam().plant(Folder(), elsewhere))
        GTEST_SKIP() << "this system cannot make it here (no FIFOs on Windows; symbolic links need a privilege "
                        "there, and Wine makes none)";
    const std::map<std::string, std::string> before = Snapshot(dir_);

    const RecordOutcome appended = AppendRecordLine("records.jsonl", "{}");
    EXPECT_NE(appended.error, 0);
    EXPECT_FALSE(appended.text.empty());
    const ReadLines read = ReadAllLines("records.jsonl");
    EXPECT_NE(read.outcome.error, 0);
    EXPECT_TRUE(read.lines.empty());
    EXPECT_EQ(Snapshot(dir_), before);
}

INSTANTIATE_TEST_SUITE_P(
    Places, PlantedRecordTest,
    ::testing::Values(PlantCase{"LinkToAFileAsTheRecord",
                                [](const fs::path& folder, const fs::path& elsewhere) {
                                    return LinkIn(elsewhere / "records.jsonl", folder / "records.jsonl");
                                }},
                      PlantCase{"LinkToNothingAsTheRecord",
                                [](const fs::path& folder, const fs::path& elsewhere) {
                                    return LinkIn(elsewhere / "missing.jsonl", folder / "records.jsonl");
                                }},
                      PlantCase{
                          "LinkToAFolderAsTheStateFolder",
                          [](const fs::path& folder, const fs::path& elsewhere) { return LinkIn(elsewhere, folder); }},
                      PlantCase{"LinkToNothingAsTheStateFolder",
                                [](const fs::path& folder, const fs::path& elsewhere) {
                                    return LinkIn(elsewhere / "missing", folder);
                                }},
                      PlantCase{"FifoAsTheRecord",
                                [](const fs::path& folder, const fs::path&) {
                                    fs::create_directories(folder);
                                    return quivo::testing::MakeFifo(Utf8(folder / "records.jsonl"));
                                }},
                      PlantCase{"FolderAsTheRecord",
                                [](const fs::path& folder, const fs::path&) {
                                    return fs::create_directories(folder / "records.jsonl");
                                }},
                      PlantCase{"FileAsTheStateFolder",
                                [](const fs::path& folder, const fs::path&) {
                                    Put(folder, "a file\n");
                                    return true;
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quivo::platform
