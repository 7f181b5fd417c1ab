// Splitting and formatting settings lines, and settings files on disk, the same bytes on
// every system.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/process/local_file.h"
#include "settings/settings_line.h"
#include "settings/text_file.h"
#include "tests/settings/text_file_fixture.h"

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

// A file opened in text mode would lose the CR of every line end, and stop at a 0x1A byte
// (the old end-of-file mark) on Windows.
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
        {"ctrl-z is a byte like any other", "A,1\r\n\x1A\r\nB,2\x1A,3\r\nC,3\r\n", {"A,1", "\x1A", "B,2\x1A,3", "C,3"}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        Put(Path("in.csv"), c.bytes);
        EXPECT_EQ(Lines(Path("in.csv")), c.lines) << c.name;
    }
}

TEST_F(TextFileTest, ReadsLinesLongerThanOneChunk)
{
    const std::string longLine(100000, 'x');
    Put(Path("long.csv"), "A,1\n" + longLine + "\nB,2");
    EXPECT_EQ(Lines(Path("long.csv")), (std::vector<std::string>{"A,1", longLine, "B,2"}));
}

TEST_F(TextFileTest, WholeFileIsReadByteForByte)
{
    const std::string bytes = "ASI,45\r\n\x1A\r\nBSI,25\n\r\r\nCSI,14";
    Put(Path("whole.csv"), bytes);
    std::string read;
    int error = 0;
    bool opened = false;
    ASSERT_TRUE(ReadWholeSettingsFile(Path("whole.csv"), read, error, opened)) << SystemErrorText(error);
    EXPECT_TRUE(opened);
    EXPECT_EQ(read, bytes);
}

TEST_F(TextFileTest, OpenFailures)
{
    std::filesystem::create_directory(PathOfUtf8(Path("a-directory")));
    EXPECT_EQ(ReplaceTextFile(Path("a-directory"), "A,1\n").result, platform::ReplaceResult::OpenFailed);
    EXPECT_EQ(ReplaceTextFile(Path("missing/out.csv"), "A,1\n").result, platform::ReplaceResult::OpenFailed);
    TextFileReader reader;
    EXPECT_FALSE(reader.Open(Path("missing.csv")));
    EXPECT_NE(reader.error(), 0);
    EXPECT_FALSE(reader.Open(Path("a-directory")));
    EXPECT_EQ(SystemErrorText(reader.error()), "通常のファイルではありません");
}

// Another open holds the file as a second run of this program or another program would:
// one that writes it keeps it from being read or replaced; one that only reads it (another
// check of the same file) lets it be read but not replaced. Its content stays.
TEST_F(TextFileTest, FileHeldElsewhereIsReadOnlyBesideAnotherReaderAndNeverReplaced)
{
    struct Case {
        const char* name;
        platform::FileAccess held;
        bool read;
    };
    for (const Case& c :
         {Case{"writer", platform::FileAccess::ReadWrite, false}, Case{"reader", platform::FileAccess::Read, true}}) {
        SCOPED_TRACE(c.name);
        Put(Path("held.csv"), "A,1\r\n");
        platform::LocalFile holder;
        ASSERT_EQ(holder.Open(Path("held.csv"), c.held, platform::FileCreation::Existing, platform::FileLinks::Follow),
                  0);
        TextFileReader reader;
        EXPECT_EQ(reader.Open(Path("held.csv")), c.read);
        reader.Close();
        std::string bytes;
        int error = 0;
        bool opened = !c.read;
        EXPECT_EQ(ReadWholeSettingsFile(Path("held.csv"), bytes, error, opened), c.read);
        EXPECT_EQ(opened, c.read);
        EXPECT_EQ(ReplaceTextFile(Path("held.csv"), "B,2\n").result, platform::ReplaceResult::OpenFailed);
        holder.Close();
        EXPECT_EQ(Contents(Path("held.csv")), "A,1\r\n");
        EXPECT_EQ(Names(), std::vector<std::string>{"held.csv"}) << "no temporary left behind";
    }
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
            EXPECT_EQ(reader.error(), platform::kFileTooLarge);
            EXPECT_EQ(SystemErrorText(reader.error()), "ファイルが大きすぎます(1 MiB まで)");
        }
    }
}

// Export over an existing file: a plain rename refuses an existing target on Windows.
TEST_F(TextFileTest, ReplaceWritesCrLfOverAnOldFileAndANewOneAndLeavesNoTemporary)
{
    Put(Path("old.csv"), "OLD,1\r\nOLD,2\r\nOLD,3\r\n");
    ASSERT_EQ(ReplaceTextFile(Path("old.csv"), "A,1\n").result, platform::ReplaceResult::Written);
    EXPECT_EQ(Contents(Path("old.csv")), "A,1\r\n");
    ASSERT_EQ(ReplaceTextFile(Path("old.csv"), "B,2\nC,3\n").result, platform::ReplaceResult::Written);
    EXPECT_EQ(Contents(Path("old.csv")), "B,2\r\nC,3\r\n");
    ASSERT_EQ(ReplaceTextFile(Path("new.csv"), "B,2\n").result, platform::ReplaceResult::Written);
    EXPECT_EQ(Contents(Path("new.csv")), "B,2\r\n");
    EXPECT_EQ(Names(), (std::vector<std::string>{"new.csv", "old.csv"}));
}

TEST_F(TextFileTest, ExportedSettingsComeBackLineForLine)
{
    const std::string text = "ASI,45\nBSI,25\nCSI,14\nDSI,25\nESI,10\nART,-128\nBZC,1\n";
    ASSERT_EQ(ReplaceTextFile(Path("settings.csv"), text).result, platform::ReplaceResult::Written);
    EXPECT_EQ(Contents(Path("settings.csv")), ToDiskLineEnds(text));
    EXPECT_EQ(Lines(Path("settings.csv")), SplitTextLines(text));
}

// The file's name must reach the disk as the user typed it, in a folder named the same way:
// through the ANSI code page it would come out as other characters.
TEST_F(TextFileTest, JapaneseNamesAreKeptOnDisk)
{
    std::filesystem::create_directory(PathOfUtf8(Path("テスト設定")));
    const std::string path = Path("テスト設定/設定.csv");
    ASSERT_EQ(ReplaceTextFile(path, "ASI,45\n").result, platform::ReplaceResult::Written);
    ASSERT_EQ(ReplaceTextFile(path, "ASI,46\nBSI,25\n").result, platform::ReplaceResult::Written);
    EXPECT_EQ(Lines(path), (std::vector<std::string>{"ASI,46", "BSI,25"}));
    EXPECT_EQ(Names(), std::vector<std::string>{"テスト設定"});
    std::vector<std::string> inside;
    for (const auto& entry : std::filesystem::directory_iterator(dir_ / PathOfUtf8("テスト設定")))
        inside.push_back(Utf8OfPath(entry.path().filename()));
    EXPECT_EQ(inside, std::vector<std::string>{"設定.csv"});
}

// A second name of the same file sees the new settings, as it would after any edit.
TEST_F(TextFileTest, ReplaceKeepsTheOtherNamesOfAFile)
{
    Put(Path("linked.csv"), "OLD\r\n");
    std::filesystem::create_hard_link(PathOfUtf8(Path("linked.csv")), PathOfUtf8(Path("other-name.csv")));
    ASSERT_EQ(ReplaceTextFile(Path("linked.csv"), "B,2\n").result, platform::ReplaceResult::Written);
    EXPECT_EQ(Contents(Path("other-name.csv")), "B,2\r\n");
    // Still one file under two names (the C library on Windows counts no links).
    Put(Path("other-name.csv"), "C,3\r\n");
    EXPECT_EQ(Contents(Path("linked.csv")), "C,3\r\n");
}

// A link is followed: the file it names is replaced where it lies, and the link stays.
TEST_F(TextFileTest, ReplaceFollowsALink)
{
    Put(Path("target.csv"), "OLD\r\n");
    std::error_code error;
    std::filesystem::create_symlink(PathOfUtf8(Path("target.csv")), PathOfUtf8(Path("link.csv")), error);
    if (error)
        GTEST_SKIP() << "no symbolic link could be made here (Windows grants that right to few users): "
                     << error.message();
    ASSERT_EQ(ReplaceTextFile(Path("link.csv"), "C,3\n").result, platform::ReplaceResult::Written);
    EXPECT_TRUE(std::filesystem::is_symlink(PathOfUtf8(Path("link.csv"))));
    EXPECT_EQ(Contents(Path("target.csv")), "C,3\r\n");
}

}  // namespace
}  // namespace quivo::settings
