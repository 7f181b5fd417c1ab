// The serial ports present on a Linux system, found in the kernel's tty class.
#include "platform/ports/tty_search_linux.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>
#include <tuple>

namespace quivo::platform {
namespace {

namespace fs = std::filesystem;

// A tty with a "device" link is backed by hardware (USB serial adapters, CDC ACM modems,
// UARTs); virtual consoles, ptmx and pseudo-terminals have none.
bool HasHardwareBehind(const fs::path& ttyDir)
{
    std::error_code error;
    return fs::exists(ttyDir / "device", error);
}

// Serial-core UARTs report their chip type. The 8250 driver registers every legacy port
// (ttyS0..ttyS31) whether or not a chip answers there; those phantoms have type 0
// (PORT_UNKNOWN) and cannot carry a byte. Drivers outside serial core (usb-serial, cdc-acm)
// have no type file and are real by being there.
bool IsPhantomUart(const fs::path& ttyDir)
{
    std::ifstream typeFile(ttyDir / "type");
    if (!typeFile)
        return false;
    int type = -1;
    typeFile >> type;
    return typeFile && type == 0;
}

// "ttyUSB10" sorts after "ttyUSB9": the name's letters first, then its number.
std::tuple<std::string, long, std::string> NumberingKey(const std::string& name)
{
    auto digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1])))
        --digits;
    const std::string stem = name.substr(0, digits);
    const std::string number = name.substr(digits);
    const long value = number.empty() || number.size() > 9 ? -1 : std::stol(number);
    return {stem, value, number};
}

}  // namespace

std::vector<std::string> ListSerialPortsIn(const fs::path& ttyClassDir, const fs::path& deviceDir)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(ttyClassDir, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code missing;
        if (HasHardwareBehind(entry->path()) && !IsPhantomUart(entry->path()) && fs::exists(deviceDir / name, missing))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return NumberingKey(a) < NumberingKey(b); });

    std::vector<std::string> paths;
    for (const std::string& name : names)
        paths.push_back((deviceDir / name).string());
    return paths;
}

std::vector<std::string> ListSerialPorts()
{
    return ListSerialPortsIn("/sys/class/tty", "/dev");
}

}  // namespace quivo::platform
