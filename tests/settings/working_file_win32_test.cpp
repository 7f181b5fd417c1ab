// The operations' temporary files: links (reparse points) planted under their names, and
// devices (Windows).
#include "settings/working_file.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>

#include "tests/support/scratch_folder_test.h"

namespace quivo::settings {
namespace {

using WorkingFileTest = quivo::testing::ScratchFolderTest;

// A link could send the write to any file the user may write.
TEST_F(WorkingFileTest, LinksAreRefusedAndLeftAlone)
{
    std::ofstream("victim", std::ios::binary) << "precious";
    for (const wchar_t* target : {L"victim", L"nowhere"}) {
        if (!::CreateSymbolicLinkW(L"~upload.txt", target, SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
            GTEST_SKIP() << "no symbolic link could be made here (Windows grants that right to few users), error "
                         << ::GetLastError();
        // Wine 8 answers success and makes nothing.
        if (::GetFileAttributesW(L"~upload.txt") == INVALID_FILE_ATTRIBUTES)
            GTEST_SKIP() << "the system reported a symbolic link made but there is none (Wine)";
        WorkingFile file;
        EXPECT_FALSE(file.Open("~upload.txt"));
        ::DeleteFileW(L"~upload.txt");
    }
    EXPECT_EQ(Contents("victim"), "precious");
    EXPECT_FALSE(std::filesystem::exists("nowhere"));
}

}  // namespace
}  // namespace quivo::settings
