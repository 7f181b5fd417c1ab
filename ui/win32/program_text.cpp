// Where the quivo program, which has no console of its own, puts its usage, version and
// command-line errors.
#include "ui/win32/program_text.h"

#include <windows.h>

#include "platform/process/console_text_win32.h"
#include "platform/system_text/wide_text_win32.h"

namespace quivo::ui {
namespace {

bool WriteTo(HANDLE handle, const std::string& text)
{
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE)
        return false;
    DWORD mode = 0;
    if (GetConsoleMode(handle, &mode))
        return platform::WriteConsoleText(handle, text) == 0;
    DWORD written = 0;
    return WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) != FALSE;
}

}  // namespace

void ShowProgramText(const std::string& text, TextStream stream)
{
    const DWORD which = stream == TextStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE;
    if (WriteTo(GetStdHandle(which), text))
        return;
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                           OPEN_EXISTING, 0, nullptr);
        const bool written = WriteTo(console, text);
        if (console != INVALID_HANDLE_VALUE)
            CloseHandle(console);
        FreeConsole();
        if (written)
            return;
    }
    MessageBoxW(nullptr, platform::Utf16FromUtf8(text).value_or(L"").c_str(), L"quivo",
                stream == TextStream::Output ? MB_OK : MB_OK | MB_ICONERROR);
}

}  // namespace quivo::ui
