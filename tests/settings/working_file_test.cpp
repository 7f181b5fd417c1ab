// The operations' temporary files: held by one run, never a link or a special file, and
// read back only when they hold what this run wrote.
#include "working_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace quivo::settings {
namespace {

class WorkingFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        home_ = std::filesystem::current_path();
        dir_ = std::filesystem::temp_directory_path() /
               ("quivo-working-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
    }
    void TearDown() override
    {
        std::filesystem::current_path(home_);
        std::filesystem::remove_all(dir_);
    }

    static std::string Contents(const char* path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path home_;
    std::filesystem::path dir_;
};

TEST_F(WorkingFileTest, WritesCrLfOverOldContentAndReadsTheLinesBack)
{
    std::ofstream("~upload.txt", std::ios::binary) << std::string(500, 'z');
    WorkingFile file;
    ASSERT_TRUE(file.Open("~upload.txt"));
    ASSERT_TRUE(file.Write("ASI,45\nBSI,25\n"));
    EXPECT_EQ(Contents("~upload.txt"), "ASI,45\r\nBSI,25\r\n");
    std::vector<std::string> lines;
    ASSERT_TRUE(file.ReadBack(lines));
    EXPECT_EQ(lines, (std::vector<std::string>{"ASI,45", "BSI,25"}));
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

// A link could send the write to any file the user may write; a FIFO would hold the
// operation (and the unit in PC mode) forever.
TEST_F(WorkingFileTest, LinksAndSpecialFilesAreRefusedAndLeftAlone)
{
    std::ofstream("victim", std::ios::binary) << "precious";
    struct Case {
        const char* what;
        void (*plant)();
    };
    const Case cases[] = {
        {"link to a file", [] { std::filesystem::create_symlink("victim", "~upload.txt"); }},
        {"dangling link", [] { std::filesystem::create_symlink("nowhere", "~upload.txt"); }},
        {"fifo", [] { ASSERT_EQ(::mkfifo("~upload.txt", 0644), 0); }},
        {"folder", [] { std::filesystem::create_directory("~upload.txt"); }},
    };
    for (const Case& c : cases) {
        c.plant();
        WorkingFile file;
        EXPECT_FALSE(file.Open("~upload.txt")) << c.what;
        std::filesystem::remove("~upload.txt");
    }
    EXPECT_EQ(Contents("victim"), "precious");
    EXPECT_FALSE(std::filesystem::exists("nowhere"));
}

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
        // The lock is advisory: a writer that ignores it still gets through.
        std::ofstream("~upload.txt", std::ios::binary | std::ios::trunc) << c.bytes;
        std::vector<std::string> lines;
        EXPECT_FALSE(file.ReadBack(lines)) << c.what;
    }
}

}  // namespace
}  // namespace quivo::settings
