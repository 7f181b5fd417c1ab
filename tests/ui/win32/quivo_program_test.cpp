// The quivo program itself: its command line, where its texts go without a console of its
// own, its exit statuses, and that it starts from a folder that holds nothing but itself.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

#include "panel/command_line.h"
#include "platform/system_text/wide_text_win32.h"
#include "quivo_version.h"

namespace quivo::ui::testing {
namespace {

struct ProgramRun {
    DWORD status = 0;
    std::string output;
    std::string error;
};

// Collects everything the child writes until ReadFile fails or reads zero bytes; on an anonymous
// pipe that happens only once every write end is closed, which is why Start closes its own copies
// first.
std::string ReadAll(HANDLE pipe)
{
    std::string text;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(pipe, buffer, sizeof buffer, &read, nullptr) && read > 0)
        text.append(buffer, read);
    return text;
}

// Starts `program` with `arguments`, its standard output and error on pipes.
ProgramRun Start(const std::filesystem::path& program, const std::wstring& arguments)
{
    // Handles made with this are inheritable, so the child gets the write ends of both pipes as
    // its standard output and error.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE outRead = nullptr;
    HANDLE outWrite = nullptr;
    HANDLE errRead = nullptr;
    HANDLE errWrite = nullptr;
    CreatePipe(&outRead, &outWrite, &inherit, 0);
    CreatePipe(&errRead, &errWrite, &inherit, 0);
    // Only the write ends go to the child; the read ends stay with the test alone.
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errRead, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = outWrite;
    startup.hStdError = errWrite;
    // The program path is quoted so that a folder with spaces still makes one first token, and the
    // arguments follow it unchanged.
    std::wstring commandLine = L"\"" + program.wstring() + L"\" " + arguments;
    PROCESS_INFORMATION process{};
    // The child starts in the program's own folder, so anything it writes beside itself lands in
    // the folder that StartsFromAFolderHoldingOnlyItself counts afterwards.
    const BOOL started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        program.parent_path().c_str(), &startup, &process);
    // The test's copies of the write ends must close here; while any of them stays open, ReadAll
    // never reaches the end of the pipe and would wait forever after the child exits.
    CloseHandle(outWrite);
    CloseHandle(errWrite);
    ProgramRun run;
    if (!started) {
        ADD_FAILURE() << "CreateProcessW failed: " << GetLastError();
        CloseHandle(outRead);
        CloseHandle(errRead);
        return run;
    }
    // Both pipes are drained at once, since reading one to its end while the child blocks on a
    // full buffer of the other would stall both processes.
    std::thread errors([&] { run.error = ReadAll(errRead); });
    run.output = ReadAll(outRead);
    errors.join();
    // The wait is limited to 30 seconds; a child still running then gives STILL_ACTIVE (259) as
    // its status, which fails the status check.
    WaitForSingleObject(process.hProcess, 30000);
    GetExitCodeProcess(process.hProcess, &run.status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    CloseHandle(outRead);
    CloseHandle(errRead);
    return run;
}

const std::filesystem::path kProgram = QUIVO_PROGRAM;

// Each case compares only the start of each stream, so long usage texts need not be spelled out.
// An empty expectation requires that stream to be entirely empty; for example, --verbose must exit
// with 2 and write nothing to standard output.
TEST(QuivoProgram, CommandLineTable)
{
    struct Case {
        const wchar_t* arguments;
        DWORD status;
        std::string output;  // the start of standard output
        std::string error;   // the start of standard error
    };
    const Case cases[] = {
        {L"--version", 0, std::string("quivo ") + kQuivoVersion + "\n", ""},
        {L"--help", 0, panel::LaunchUsage(panel::LaunchSystem::Windows), ""},
        {L"-h", 0, "使い方: quivo", ""},
        {L"--verbose", 2, "", "quivo: 不明な引数です: --verbose\n使い方: quivo"},
        {L"--port", 2, "", "quivo: --port にはポート名が必要です\n"},
        {L"--demo --port COM3", 2, "", "quivo: --demo と --port は同時に使えません"},
        {L"--port 設定 --bogus", 2, "", "quivo: 不明な引数です: --bogus\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = Start(kProgram, c.arguments);
        EXPECT_EQ(run.status, c.status) << platform::Utf8FromUtf16(c.arguments);
        // substr never throws here because it starts at 0; a shorter output comes back whole and
        // simply fails to match.
        EXPECT_EQ(run.output.substr(0, c.output.size()), c.output) << platform::Utf8FromUtf16(c.arguments);
        EXPECT_EQ(run.error.substr(0, c.error.size()), c.error) << platform::Utf8FromUtf16(c.arguments);
        if (c.output.empty()) {
            EXPECT_EQ(run.output, "") << platform::Utf8FromUtf16(c.arguments);
        }
        if (c.error.empty()) {
            EXPECT_EQ(run.error, "") << platform::Utf8FromUtf16(c.arguments);
        }
    }
}

TEST(QuivoProgram, StartsFromAFolderHoldingOnlyItself)
{
    // Linked statically: no runtime DLL of the compiler needs to stand beside it.
    const std::filesystem::path alone = std::filesystem::current_path() / "alone";
    // Any folder left by an earlier run is removed first, so the entry count below sees only this
    // run's files.
    std::filesystem::remove_all(alone);
    std::filesystem::create_directories(alone);
    std::filesystem::copy_file(kProgram, alone / "quivo.exe");
    const ProgramRun run = Start(alone / "quivo.exe", L"--version");
    EXPECT_EQ(run.status, 0u);
    EXPECT_EQ(run.output, std::string("quivo ") + kQuivoVersion + "\n");
    // Exactly one entry must remain, the copied program, so starting it wrote nothing beside
    // itself in its working folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(alone), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove_all(alone);
}

}  // namespace
}  // namespace quivo::ui::testing
