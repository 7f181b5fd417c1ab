// quivo-cli.exe as a child process: Japanese names on its command line and in its working
// folder, and its output bytes the same as on Linux.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/system_text/wide_text_win32.h"

namespace quivo::platform {
namespace {

namespace fs = std::filesystem;

struct ChildResult {
    DWORD exit = 0xFFFFFFFF;
    std::string out;
    std::string err;
};

// quivo-cli.exe of this build tree, beside the folder of this test program.
fs::path CliProgram()
{
    wchar_t self[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    return fs::path(std::wstring(self, length)).parent_path().parent_path().parent_path() / L"cli" / L"quivo-cli.exe";
}

std::string ReadAll(HANDLE pipe)
{
    std::string bytes;
    char chunk[4096];
    DWORD got = 0;
    while (::ReadFile(pipe, chunk, sizeof chunk, &got, nullptr) && got > 0)
        bytes.append(chunk, got);
    return bytes;
}

// Runs the program with `arguments` (a wide command line) in `folder`, its output and error
// collected through pipes, as a shell redirecting them would.
ChildResult RunCli(const std::wstring& arguments, const fs::path& folder)
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE outRead = nullptr, outWrite = nullptr, errRead = nullptr, errWrite = nullptr;
    ChildResult result;
    if (!::CreatePipe(&outRead, &outWrite, &inherit, 0) || !::CreatePipe(&errRead, &errWrite, &inherit, 0))
        return result;
    ::SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    std::wstring commandLine = L"\"" + CliProgram().wstring() + L"\" " + arguments;
    PROCESS_INFORMATION process{};
    const BOOL started = ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                          folder.wstring().c_str(), &startup, &process);
    ::CloseHandle(outWrite);
    ::CloseHandle(errWrite);
    if (started) {
        std::thread errors([&] { result.err = ReadAll(errRead); });
        result.out = ReadAll(outRead);
        errors.join();
        ::WaitForSingleObject(process.hProcess, 60000);
        ::GetExitCodeProcess(process.hProcess, &result.exit);
        ::CloseHandle(process.hProcess);
        ::CloseHandle(process.hThread);
    }
    ::CloseHandle(outRead);
    ::CloseHandle(errRead);
    return result;
}

std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string Utf8(const fs::path& path)
{
    const std::u8string utf8 = path.u8string();
    return {utf8.begin(), utf8.end()};
}

class CliOnWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = fs::current_path() /
               (L"cli-" + Utf16FromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()).value()) /
               L"テスト設定";
        std::error_code ignored;
        fs::remove_all(dir_.parent_path(), ignored);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(dir_.parent_path(), ignored);
    }

    fs::path dir_;
};

// The name comes from the wide command line: through argv it would be in the ANSI code page.
TEST_F(CliOnWindows, ExportsAndChecksAFileWithAJapaneseNameInAJapaneseFolder)
{
    ChildResult run = RunCli(L"--demo --quiet export 設定.csv", dir_);
    ASSERT_EQ(run.exit, 0u) << run.err;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
        names.push_back(Utf8(entry.path().filename()));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"kv2093.log", "~download.txt", "設定.csv"}));
    const std::string exported = FileText(dir_ / L"設定.csv");
    EXPECT_TRUE(exported.starts_with("ASI,")) << exported;
    EXPECT_EQ(exported.find("\r\r"), std::string::npos) << "line ends written once, as CR LF";
    EXPECT_EQ(std::count(exported.begin(), exported.end(), '\n'), 17);
    EXPECT_EQ(std::count(exported.begin(), exported.end(), '\r'), 17);

    // Over the existing file, and read back by check.
    run = RunCli(L"--demo export 設定.csv", dir_);
    ASSERT_EQ(run.exit, 0u) << run.err;
    EXPECT_NE(run.err.find("quivo-cli: export: 設定.csv に書き込みました\n"), std::string::npos) << run.err;
    EXPECT_EQ(FileText(dir_ / L"設定.csv"), exported);
    run = RunCli(L"--demo check 設定.csv", dir_);
    EXPECT_EQ(run.exit, 0u) << run.err;
    EXPECT_EQ(run.err, "quivo-cli: check: 設定.csv: 問題ありません\n");
}

// Redirected output is the Linux program's bytes: line feeds alone, no CR added.
TEST_F(CliOnWindows, OutputToAPipeIsTheSameBytesAsOnLinux)
{
    const ChildResult run = RunCli(L"--demo --quiet read", dir_);
    ASSERT_EQ(run.exit, 0u) << run.err;
    EXPECT_TRUE(run.out.starts_with("ASI,")) << run.out;
    EXPECT_EQ(run.out.find('\r'), std::string::npos);
    const ChildResult version = RunCli(L"--version", dir_);
    EXPECT_EQ(version.exit, 0u);
    EXPECT_TRUE(version.out.starts_with("quivo-cli ")) << version.out;
    EXPECT_TRUE(version.out.ends_with("\n") && !version.out.ends_with("\r\n")) << version.out;
}

}  // namespace
}  // namespace quivo::platform
