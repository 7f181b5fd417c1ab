// The operations' temporary files: held by one run, never a folder, and read back only when
// they hold what this run wrote.
#include "settings/working_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/scratch_folder_test.h"

namespace quivo::settings {
namespace {

using WorkingFileTest = quivo::testing::ScratchFolderTest;

TEST_F(WorkingFileTest, WritesCrLfOverOldContentAndReadsTheLinesBack)
{
    std::ofstream("~upload.txt", std::ios::binary) << std::string(500, 'z');
    WorkingFile file;
    ASSERT_TRUE(file.Open("~upload.txt"));
    ASSERT_TRUE(file.Write("ASI,45\nBSI,25\n"));
    std::vector<std::string> lines;
    ASSERT_TRUE(file.ReadBack(lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"ASI,45", "BSI,25"}));
    // Written and read back through the one open file, byte for byte: in text mode the CR
    // of each line end would be doubled on the way out.
    ASSERT_TRUE(file.Write("ASI,45\n"));
    ASSERT_TRUE(file.ReadBack(lines));
    EXPECT_EQ(lines, std::vector<std::string>{"ASI,45"});
}

TEST_F(WorkingFileTest, TheFileOnDiskHoldsCrLfLineEnds)
{
    {
        WorkingFile file;
        ASSERT_TRUE(file.Open("~download.txt"));
        ASSERT_TRUE(file.Write("ASI,45\nBSI,25\n"));
    }
    EXPECT_EQ(Contents("~download.txt"), "ASI,45\r\nBSI,25\r\n");
}

TEST_F(WorkingFileTest, ASecondRunCannotTakeAFileInUse)
{
    WorkingFile first;
    ASSERT_TRUE(first.Open("~download.txt"));
    ASSERT_TRUE(first.Write("ASI,45\n"));
    WorkingFile second;
    EXPECT_FALSE(second.Open("~download.txt"));
    std::vector<std::string> lines;
    ASSERT_TRUE(first.ReadBack(lines));
    EXPECT_EQ(lines, std::vector<std::string>{"ASI,45"});
}

TEST_F(WorkingFileTest, AFolderUnderTheNameIsRefusedAndLeftAlone)
{
    std::filesystem::create_directory("~upload.txt");
    WorkingFile file;
    EXPECT_FALSE(file.Open("~upload.txt"));
    EXPECT_TRUE(std::filesystem::is_directory("~upload.txt"));
}

// On POSIX the hold is advisory, so a writer that ignores it gets through and the change
// must be seen; on Windows no other open gets through at all, so nothing can change.
TEST_F(WorkingFileTest, ContentChangedByAnybodyElseIsNotReadBack)
{
    WorkingFile file;
    ASSERT_TRUE(file.Open("~upload.txt"));
    ASSERT_TRUE(file.Write("ASI,45\n"));
    struct Change {
        const char* what;
        const char* bytes;
    };
    for (const Change c : {Change{"other value", "ASI,46\r\n"}, Change{"command smuggled in", "ASI,45\r\nCLR\r\n"},
                           Change{"cut short", "ASI"}}) {
        std::ofstream other("~upload.txt", std::ios::binary | std::ios::trunc);
        const bool changed = static_cast<bool>(other << c.bytes << std::flush);
        other.close();
        std::vector<std::string> lines;
        EXPECT_EQ(file.ReadBack(lines), !changed) << c.what;
    }
}

}  // namespace
}  // namespace quivo::settings
