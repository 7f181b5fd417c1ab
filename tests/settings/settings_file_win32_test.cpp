// Settings files on disk: what only Windows has (devices by reserved names, named pipes,
// other programs' sharing modes, file attributes, the wide directory listing).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "settings/text_file.h"
#include "tests/settings/text_file_fixture.h"

namespace quivo::settings {
namespace {

std::wstring Wide(const std::string& utf8)
{
    return PathOfUtf8(utf8).wstring();
}

// "NUL" and "CON" name devices in every folder; a named pipe waits for its other end. None
// is a settings file, and none may be replaced.
TEST_F(TextFileTest, DevicesAndPipesAreRefused)
{
    const std::string pipeName = "\\\\.\\pipe\\quivo-settings-" + std::to_string(::GetCurrentProcessId());
    const HANDLE pipe =
        ::CreateNamedPipeW(Wide(pipeName).c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 4, 512, 512, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    for (const std::string& name : {std::string("NUL"), std::string("CON"), Path("NUL"), pipeName}) {
        TextFileReader reader;
        EXPECT_FALSE(reader.Open(name)) << name;
        EXPECT_EQ(ReplaceTextFile(name, "A,1\n").result, platform::ReplaceResult::OpenFailed) << name;
    }
    ::CloseHandle(pipe);
    EXPECT_TRUE(Names().empty()) << "nothing made beside a device's name";
}

// An editor or a spreadsheet that keeps the file open for writing, even one that lets
// others read and write it, keeps it from being read half-written or replaced under it.
TEST_F(TextFileTest, FileOpenInAnotherProgramIsNeitherReadNorReplaced)
{
    Put(Path("held.csv"), "A,1\r\n");
    const HANDLE other = ::CreateFileW(Wide(Path("held.csv")).c_str(), GENERIC_READ | GENERIC_WRITE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    TextFileReader reader;
    EXPECT_FALSE(reader.Open(Path("held.csv")));
    EXPECT_EQ(reader.error(), ERROR_SHARING_VIOLATION);
    const platform::ReplaceOutcome outcome = ReplaceTextFile(Path("held.csv"), "B,2\n");
    EXPECT_EQ(outcome.result, platform::ReplaceResult::OpenFailed);
    EXPECT_EQ(outcome.error, ERROR_SHARING_VIOLATION);
    ::CloseHandle(other);
    EXPECT_EQ(Contents(Path("held.csv")), "A,1\r\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"held.csv"});
}

// Another reader (another check of the same file) lets it be read, but not replaced.
TEST_F(TextFileTest, FileOpenInAnotherReaderIsReadButNotReplaced)
{
    Put(Path("held.csv"), "A,1\r\n");
    const HANDLE other = ::CreateFileW(Wide(Path("held.csv")).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    TextFileReader reader;
    EXPECT_TRUE(reader.Open(Path("held.csv"))) << reader.error();
    std::string line;
    EXPECT_EQ(reader.ReadLine(line), ReadStatus::Line);
    EXPECT_EQ(line, "A,1");
    reader.Close();
    EXPECT_EQ(ReplaceTextFile(Path("held.csv"), "B,2\n").result, platform::ReplaceResult::OpenFailed);
    ::CloseHandle(other);
    EXPECT_EQ(Contents(Path("held.csv")), "A,1\r\n");
}

TEST_F(TextFileTest, ReplaceKeepsAHiddenFileHiddenAndLeavesAReadOnlyOneAlone)
{
    Put(Path("hidden.csv"), "OLD\r\n");
    ASSERT_TRUE(::SetFileAttributesW(Wide(Path("hidden.csv")).c_str(), FILE_ATTRIBUTE_HIDDEN));
    ASSERT_EQ(ReplaceTextFile(Path("hidden.csv"), "A,1\n").result, platform::ReplaceResult::Written);
    EXPECT_EQ(Contents(Path("hidden.csv")), "A,1\r\n");
    EXPECT_TRUE(::GetFileAttributesW(Wide(Path("hidden.csv")).c_str()) & FILE_ATTRIBUTE_HIDDEN);

    Put(Path("read-only.csv"), "OLD\r\n");
    ASSERT_TRUE(::SetFileAttributesW(Wide(Path("read-only.csv")).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(ReplaceTextFile(Path("read-only.csv"), "A,1\n").result, platform::ReplaceResult::OpenFailed);
    ::SetFileAttributesW(Wide(Path("read-only.csv")).c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(Contents(Path("read-only.csv")), "OLD\r\n");
    EXPECT_EQ(Names(), (std::vector<std::string>{"hidden.csv", "read-only.csv"}));
}

// The folder's own wide listing (FindFirstFileW), not the C library's view of it.
TEST_F(TextFileTest, TheWideListingShowsTheJapaneseNames)
{
    ASSERT_TRUE(::CreateDirectoryW(Wide(Path("テスト設定")).c_str(), nullptr));
    ASSERT_EQ(ReplaceTextFile(Path("テスト設定/設定.csv"), "ASI,45\n").result, platform::ReplaceResult::Written);
    WIN32_FIND_DATAW found{};
    const HANDLE folder = ::FindFirstFileW((dir_.wstring() + L"\\テスト*").c_str(), &found);
    ASSERT_NE(folder, INVALID_HANDLE_VALUE);
    EXPECT_EQ(std::wstring(found.cFileName), L"テスト設定");
    ::FindClose(folder);
    const HANDLE file = ::FindFirstFileW((dir_.wstring() + L"\\テスト設定\\*.csv").c_str(), &found);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_EQ(std::wstring(found.cFileName), L"設定.csv");
    EXPECT_FALSE(::FindNextFileW(file, &found)) << "one file only, no temporary";
    ::FindClose(file);
}

}  // namespace
}  // namespace quivo::settings
