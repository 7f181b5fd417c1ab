// The operations' temporary files: links and FIFOs planted under their names (POSIX).
#include "settings/working_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "tests/support/scratch_folder_test.h"

namespace quivo::settings {
namespace {

using WorkingFileTest = quivo::testing::ScratchFolderTest;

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

}  // namespace
}  // namespace quivo::settings
