// The work record on Windows: the Quivo folder in LOCALAPPDATA or in the shell's local
// application data folder; and for the shared tests, another program's LockFileEx and this test
// program started again as the writer programs.
#include "platform/process/record_file.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/process/program_environment.h"
#include "platform/serial/unique_handle_win32.h"
#include "platform/system_text/wide_text_win32.h"
#include "tests/support/scratch_folder_test.h"
#include "tests/system/record_file_test_system.h"

namespace quivo::platform {
namespace record_test {

const char* const kStateBaseVariable = "LOCALAPPDATA";
const char* const kStateFolderName = "Quivo";

void SetEnvironment(const char* name, const char* value)
{
    const std::optional<std::wstring> wideValue = value ? Utf16FromUtf8(value) : std::nullopt;
    ::SetEnvironmentVariableW(Utf16FromUtf8(name).value().c_str(), wideValue ? wideValue->c_str() : nullptr);
}

namespace {

// Everything from 1 TiB on: the append lock's byte lies somewhere beyond any file's end, and the
// file's own bytes stay free for reading, as during another program's append.
OVERLAPPED FarRange()
{
    OVERLAPPED range{};
    range.OffsetHigh = 0x100;
    return range;
}
constexpr DWORD kFarRangeHigh = 0x7FFFFFFF;

class LockFileHeld final : public HeldLock {
public:
    explicit LockFileHeld(UniqueHandle file) : file_(std::move(file)) {}
    ~LockFileHeld() override
    {
        OVERLAPPED range = FarRange();
        ::UnlockFileEx(file_.Get(), 0, MAXDWORD, kFarRangeHigh, &range);
    }

private:
    UniqueHandle file_;
};

// The writers find each other through these, named for the test program that starts them.
std::wstring ReadyName(const std::string& tag)
{
    return L"quivo-record-ready-" + Utf16FromUtf8(tag).value();
}
std::wstring GoName(const std::string& tag)
{
    return L"quivo-record-go-" + Utf16FromUtf8(tag).value();
}

constexpr DWORD kWriterWaitMs = 60000;

// This test program again, running only the writer test below.
UniqueHandle StartWriter(int writer, int lines, const std::string& tag)
{
    SetEnvironment("QUIVO_RECORD_WRITER", std::to_string(writer).c_str());
    SetEnvironment("QUIVO_RECORD_LINES", std::to_string(lines).c_str());
    SetEnvironment("QUIVO_RECORD_TAG", tag.c_str());
    wchar_t self[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring commandLine =
        L"\"" + std::wstring(self, length) +
        L"\" --gtest_filter=RecordWriter.DISABLED_AppendsItsLines --gtest_also_run_disabled_tests";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        return {};
    ::CloseHandle(process.hThread);
    return UniqueHandle(process.hProcess);
}

}  // namespace

std::unique_ptr<HeldLock> HoldAppendLock(const std::string& path)
{
    UniqueHandle file(::CreateFileW(Utf16FromUtf8(path).value().c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                    nullptr));
    OVERLAPPED range = FarRange();
    if (!file.Valid() || !::LockFileEx(file.Get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                                       kFarRangeHigh, &range))
        return nullptr;
    return std::make_unique<LockFileHeld>(std::move(file));
}

bool RunWriterPrograms(int writers, int lines)
{
    const std::string tag = std::to_string(::GetCurrentProcessId());
    const UniqueHandle ready(::CreateSemaphoreW(nullptr, 0, writers, ReadyName(tag).c_str()));
    const UniqueHandle go(::CreateEventW(nullptr, TRUE, FALSE, GoName(tag).c_str()));
    std::vector<UniqueHandle> started;
    for (int writer = 0; writer < writers; ++writer)
        started.push_back(StartWriter(writer, lines, tag));
    bool allWrote = ready.Valid() && go.Valid();
    // Started one after the other, which takes a while under Wine; let go once all are ready.
    for (int writer = 0; writer < writers && allWrote; ++writer)
        allWrote = started[writer].Valid() && ::WaitForSingleObject(ready.Get(), kWriterWaitMs) == WAIT_OBJECT_0;
    ::SetEvent(go.Get());
    for (const UniqueHandle& writer : started) {
        DWORD exit = 1;
        const bool wrote = writer.Valid() && ::WaitForSingleObject(writer.Get(), kWriterWaitMs) == WAIT_OBJECT_0 &&
                           ::GetExitCodeProcess(writer.Get(), &exit) && exit == 0;
        allWrote = allWrote && wrote;
    }
    return allWrote;
}

}  // namespace record_test

namespace {

namespace fs = std::filesystem;

// One of the writer programs of RunWriterPrograms, told by its environment which one it is.
// Disabled, so that it runs only when started as a writer.
TEST(RecordWriter, DISABLED_AppendsItsLines)
{
    const std::optional<std::string> writer = EnvironmentValue("QUIVO_RECORD_WRITER");
    const std::optional<std::string> lines = EnvironmentValue("QUIVO_RECORD_LINES");
    const std::optional<std::string> tag = EnvironmentValue("QUIVO_RECORD_TAG");
    ASSERT_TRUE(writer && lines && tag) << "started by RunWriterPrograms only";
    const UniqueHandle ready(::OpenSemaphoreW(SEMAPHORE_MODIFY_STATE, FALSE, record_test::ReadyName(*tag).c_str()));
    const UniqueHandle go(::OpenEventW(SYNCHRONIZE, FALSE, record_test::GoName(*tag).c_str()));
    ASSERT_TRUE(ready.Valid() && go.Valid());
    ::ReleaseSemaphore(ready.Get(), 1, nullptr);
    ASSERT_EQ(::WaitForSingleObject(go.Get(), record_test::kWriterWaitMs), WAIT_OBJECT_0);
    for (int n = 0; n < std::stoi(*lines); ++n) {
        const RecordOutcome outcome =
            AppendRecordLine(record_test::kWritersRecord, record_test::WriterLine(std::stoi(*writer), n));
        ASSERT_EQ(outcome.error, 0) << outcome.text;
    }
}

std::string ShellsLocalAppData()
{
    PWSTR wide = nullptr;
    std::string folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &wide)))
        folder = Utf8FromUtf16(wide);
    ::CoTaskMemFree(wide);
    return folder;
}

class RecordFolderTest : public quivo::testing::ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        saved_ = EnvironmentValue("LOCALAPPDATA");
    }
    void TearDown() override
    {
        record_test::SetEnvironment("LOCALAPPDATA", saved_ ? saved_->c_str() : nullptr);
        ScratchFolderTest::TearDown();
    }

    std::optional<std::string> saved_;
};

// Only listings, which make nothing, so the shell's own folder is left as it is.
TEST_F(RecordFolderTest, IsTheOneInLocalAppDataElseTheShellsOne)
{
    const std::u8string scratch = dir_.u8string();
    const std::string inScratch = std::string(scratch.begin(), scratch.end()) + "\\lad";
    const std::string shells = ShellsLocalAppData();
    ASSERT_FALSE(shells.empty());
    struct Case {
        const char* name;
        std::optional<std::string> value;  // LOCALAPPDATA; nothing: not set
        std::string expected;
    };
    const Case cases[] = {
        {"absolute", inScratch, inScratch + "\\Quivo\\records.jsonl"},
        {"absolute with a backslash at its end", inScratch + "\\", inScratch + "\\Quivo\\records.jsonl"},
        {"relative is not used", "lad", shells + "\\Quivo\\records.jsonl"},
        {"empty", "", shells + "\\Quivo\\records.jsonl"},
        {"not set", std::nullopt, shells + "\\Quivo\\records.jsonl"},
    };
    for (const Case& c : cases) {
        record_test::SetEnvironment("LOCALAPPDATA", c.value ? c.value->c_str() : nullptr);
        const record_test::ReadLines read = record_test::ReadAllLines("records.jsonl");
        EXPECT_EQ(read.outcome.error, 0) << c.name << ": " << read.outcome.text;
        EXPECT_EQ(read.outcome.path, c.expected) << c.name;
    }
    EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
}  // namespace quivo::platform
