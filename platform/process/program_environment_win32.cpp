// What the program was started with, on Windows: the wide command line and environment.
#include "platform/process/program_environment.h"

#include <windows.h>
#include <shellapi.h>

#include "platform/system_text/wide_text_win32.h"

namespace quivo::platform {

std::vector<std::string> ProgramArguments(int, char**)
{
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide != nullptr && i < count; ++i)
        arguments.push_back(Utf8FromUtf16(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

std::optional<std::string> EnvironmentValue(const char* name)
{
    const std::optional<std::wstring> wideName = Utf16FromUtf8(name);
    if (!wideName)
        return std::nullopt;
    std::wstring value(64, L'\0');
    for (;;) {
        ::SetLastError(ERROR_SUCCESS);
        const DWORD length =
            ::GetEnvironmentVariableW(wideName->c_str(), value.data(), static_cast<DWORD>(value.size()));
        if (length == 0 && ::GetLastError() == ERROR_ENVVAR_NOT_FOUND)
            return std::nullopt;
        if (length < value.size()) {
            value.resize(length);
            return Utf8FromUtf16(value);
        }
        value.resize(length);  // the size it needs, its terminating null included
    }
}

}  // namespace quivo::platform
