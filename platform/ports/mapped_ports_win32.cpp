// The device names Windows maps that may be serial ports.
#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/ports/ports_win32.h"
#include "platform/system_text/wide_text_win32.h"

namespace quivo::platform {
namespace {

struct KeyClose {
    void operator()(HKEY key) const { ::RegCloseKey(key); }
};
using RegistryKey = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyClose>;

// The texts of a list of NUL-ended texts that ends in an empty one.
std::vector<std::string> SplitTextList(const std::wstring& list)
{
    std::vector<std::string> texts;
    for (std::size_t start = 0; start < list.size() && list[start] != L'\0';) {
        const std::size_t end = list.find(L'\0', start);
        texts.push_back(Utf8FromUtf16(std::wstring_view(list).substr(start, end - start)));
        start = end == std::wstring::npos ? list.size() : end + 1;
    }
    return texts;
}

// Every MS-DOS device name of this session and the global ones. The list grows with the
// drives and devices present; a buffer too small for it is refused whole.
std::vector<std::string> DosDeviceNames()
{
    for (DWORD size = 16 * 1024; size <= 4 * 1024 * 1024; size *= 2) {
        std::wstring list(size, L'\0');
        const DWORD length = ::QueryDosDeviceW(nullptr, list.data(), size);
        if (length != 0) {
            list.resize(length);
            return SplitTextList(list);
        }
        if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            return {};
    }
    return {};
}

// The port names serial drivers register while they run, one value per port ("COM3" under
// "\Device\VCP0"); a port added between the two calls is left for the next pass.
std::vector<std::string> RegisteredSerialPorts()
{
    HKEY opened = nullptr;
    if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_QUERY_VALUE, &opened) !=
        ERROR_SUCCESS)
        return {};
    const RegistryKey key(opened);
    DWORD count = 0;
    DWORD longestName = 0;
    DWORD longestData = 0;
    if (::RegQueryInfoKeyW(key.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &longestName,
                           &longestData, nullptr, nullptr) != ERROR_SUCCESS)
        return {};
    std::vector<std::string> ports;
    for (DWORD index = 0; index < count; ++index) {
        std::wstring name(longestName + 1, L'\0');
        std::wstring data(longestData / sizeof(wchar_t) + 1, L'\0');
        DWORD nameLength = static_cast<DWORD>(name.size());
        DWORD dataSize = static_cast<DWORD>(data.size() * sizeof(wchar_t));
        DWORD type = 0;
        if (::RegEnumValueW(key.get(), index, name.data(), &nameLength, nullptr, &type,
                            reinterpret_cast<BYTE*>(data.data()), &dataSize) == ERROR_SUCCESS &&
            type == REG_SZ)
            ports.push_back(Utf8FromUtf16(data.c_str()));
    }
    return ports;
}

}  // namespace

std::vector<std::string> ReadMappedPortNames()
{
    std::vector<std::string> names = DosDeviceNames();
    for (std::string& port : RegisteredSerialPorts())
        names.push_back(std::move(port));
    return names;
}

}  // namespace quivo::platform
