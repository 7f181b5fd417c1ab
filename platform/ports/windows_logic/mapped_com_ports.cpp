// The COM ports among the device names Windows maps, in numbering order.
#include "platform/ports/windows_logic/mapped_com_ports.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

namespace quivo::platform {
namespace {

// The port's number; none for a name that is no COM port. Windows numbers ports from 1 and
// writes no leading zero; nine digits keep the number in range.
std::optional<unsigned long> ComPortNumber(std::string_view name)
{
    if (name.size() < 4 || name.size() > 12)
        return std::nullopt;
    const auto prefix = name.substr(0, 3);
    const auto digits = name.substr(3);
    const bool com = std::equal(prefix.begin(), prefix.end(), "COM",
                                [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
    const bool number = digits.front() != '0' && std::all_of(digits.begin(), digits.end(), [](char c) {
                            return std::isdigit(static_cast<unsigned char>(c)) != 0;
                        });
    if (!com || !number)
        return std::nullopt;
    return std::stoul(std::string(digits));
}

}  // namespace

std::vector<std::string> ComPortsInNumberingOrder(const std::vector<std::string>& names)
{
    std::vector<unsigned long> numbers;
    for (const std::string& name : names)
        if (const auto number = ComPortNumber(name))
            numbers.push_back(*number);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());

    std::vector<std::string> ports;
    for (const unsigned long number : numbers)
        ports.push_back("COM" + std::to_string(number));
    return ports;
}

}  // namespace quivo::platform
