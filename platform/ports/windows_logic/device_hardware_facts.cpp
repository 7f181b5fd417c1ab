// The hardware facts of a Windows port device taken from its record.
#include "platform/ports/windows_logic/device_hardware_facts.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace quivo::platform {
namespace {

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool SameLetters(std::string_view a, std::string_view b)
{
    return LowerCase(a) == LowerCase(b);
}

// The four hexadecimal digits after `tag` ("VID_"), in lower case as Linux shows them;
// empty when the id has no such tag. Drivers do not agree on the case of the tag.
std::string IdAfter(std::string_view id, std::string_view tag)
{
    const std::string lowerId = LowerCase(id);
    const auto at = lowerId.find(LowerCase(tag));
    if (at == std::string::npos || lowerId.size() < at + tag.size() + 4)
        return {};
    const std::string digits = lowerId.substr(at + tag.size(), 4);
    const bool hex = std::all_of(digits.begin(), digits.end(),
                                 [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
    return hex ? digits : std::string();
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

// Windows makes up an instance part with '&' in it ("6&2a3b4c5d&0&2") for a device that has
// no serial number, and for each interface of a composite device.
bool IsMadeUp(std::string_view part)
{
    return part.empty() || part.find('&') != std::string_view::npos;
}

// The USB device's own serial number where the instance id carries it:
// "USB\VID_0403&PID_6001\A12345" from the USB hub driver, and
// "FTDIBUS\VID_0403+PID_6001+A12345A\0000" from FTDI's bus driver, which appends the
// interface's letter (A for the first) to the serial number.
std::string SerialNumberIn(std::string_view instanceId)
{
    const auto parts = Split(instanceId, '\\');
    if (parts.size() != 3)
        return {};
    if (SameLetters(parts[0], "USB"))
        return IsMadeUp(parts[2]) ? std::string() : std::string(parts[2]);
    if (SameLetters(parts[0], "FTDIBUS")) {
        const auto fields = Split(parts[1], '+');
        if (fields.size() != 3 || IsMadeUp(fields[2]) || fields[2].size() < 2)
            return {};
        return std::string(fields[2].substr(0, fields[2].size() - 1));
    }
    return {};
}

}  // namespace

SerialPortInfo PortInfoFromRecord(const PortDeviceRecord& device, std::string path)
{
    SerialPortInfo info;
    info.path = std::move(path);
    info.driver = device.service;
    info.vendorId = IdAfter(device.hardwareId, "VID_");
    info.productId = IdAfter(device.hardwareId, "PID_");
    info.manufacturer = device.manufacturer;
    info.product = device.description;
    info.serialNumber = SerialNumberIn(device.instanceId);
    return info;
}

}  // namespace quivo::platform
