// The open and serial-port check of a COM port on Windows.
#include "platform/serial/port_open_win32.h"

#include <windows.h>

#include <optional>
#include <string>

#include "platform/system_text/wide_text_win32.h"

namespace quivo::platform {
namespace {

// Windows opens a COM port for one handle only: another program's hold shows as access
// denied, not as a sharing violation.
PortProblem ProblemOfOpenError(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DEV_NOT_EXIST:
        return PortProblem::Missing;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        return PortProblem::Busy;
    default:
        return PortProblem::Other;
    }
}

PortOpening Failed(PortProblem problem, DWORD error)
{
    return {UniqueHandle(), {problem, static_cast<int>(error)}};
}

// Without the \\.\ prefix only COM1 to COM9 are found: COM10 and above exist in the device
// namespace alone.
std::optional<std::wstring> DevicePath(const std::string& portName)
{
    const auto wide = Utf16FromUtf8(portName);
    if (!wide)
        return std::nullopt;
    if (wide->starts_with(L"\\\\"))
        return wide;
    return L"\\\\.\\" + *wide;
}

}  // namespace

PortOpening OpenPortHandle(const std::string& portName)
{
    // "\\.\" alone names the device namespace itself; an empty name names no port.
    if (portName.empty())
        return Failed(PortProblem::Missing, ERROR_FILE_NOT_FOUND);
    const auto path = DevicePath(portName);
    if (!path)
        return Failed(PortProblem::Missing, ERROR_INVALID_NAME);
    UniqueHandle port(::CreateFileW(path->c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OVERLAPPED, nullptr));
    if (!port.Valid()) {
        const DWORD error = ::GetLastError();
        return Failed(ProblemOfOpenError(error), error);
    }
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    if (!::GetCommState(port.Get(), &dcb))
        return Failed(PortProblem::NotATerminal, ::GetLastError());
    return {std::move(port), {}};
}

}  // namespace quivo::platform
