// The hexadecimal parameter reply.
#include "protocol/parameter_reply.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace quivo::protocol {
namespace {

constexpr int kMaxDigits = 9;

std::optional<int> HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return std::nullopt;
}

}  // namespace

std::optional<std::int32_t> ParseParameterReply(std::string_view reply)
{
    // Nine hexadecimal digits need 36 bits.
    std::uint64_t number = 0;
    int digits = 0;
    for (const char c : reply) {
        if (c == 'h' || digits == kMaxDigits)
            break;
        const auto digit = HexDigit(c);
        if (!digit)
            return std::nullopt;
        number = number * 16 + static_cast<std::uint64_t>(*digit);
        ++digits;
    }
    constexpr std::uint64_t kMax = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::min(number, kMax));
}

}  // namespace quivo::protocol
