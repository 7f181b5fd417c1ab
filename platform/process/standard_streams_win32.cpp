// The standard streams on Windows: the process's standard handles, and the C runtime's
// streams over them set to binary.
#include "platform/process/standard_streams.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "platform/process/console_text_win32.h"

namespace quivo::platform {
namespace {

bool IsConsole(HANDLE handle)
{
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode);
}

}  // namespace

void PrepareStandardStreams()
{
    // In text mode the C runtime writes every line feed as CR LF.
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    const HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
    if (IsConsole(error)) {
        static ConsoleStreamBuffer console(error);
        std::cerr.rdbuf(&console);
    }
}

bool IsTerminal(StandardStream stream)
{
    const DWORD id = stream == StandardStream::Input    ? STD_INPUT_HANDLE
                     : stream == StandardStream::Output ? STD_OUTPUT_HANDLE
                                                        : STD_ERROR_HANDLE;
    return IsConsole(::GetStdHandle(id));
}

int WriteStandardOutput(std::string_view text)
{
    const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
    // A command that prints nothing needs no standard output.
    if (text.empty())
        return 0;
    if (output == nullptr || output == INVALID_HANDLE_VALUE)
        return ERROR_INVALID_HANDLE;
    if (IsConsole(output))
        return WriteConsoleText(output, text);
    while (!text.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(output, text.data(), chunk, &written, nullptr))
            return static_cast<int>(::GetLastError());
        if (written == 0)
            return ERROR_WRITE_FAULT;
        text.remove_prefix(written);
    }
    return 0;
}

// Nothing else writes to the handle, so it is not closed: WriteFile has reported a full disk
// itself, and the C runtime still owns the handle at exit.
int CloseStandardOutput()
{
    return 0;
}

}  // namespace quivo::platform
