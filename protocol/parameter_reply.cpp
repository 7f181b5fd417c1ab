// The hexadecimal parameter reply.
#include "protocol/parameter_reply.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

namespace quivo::protocol {
namespace {

constexpr int kMaxDigits = 9;

}  // namespace

std::optional<std::int32_t> ParseParameterReply(std::string_view reply)
{
    // Nine hexadecimal digits need 36 bits.
    std::uint64_t number = 0;
    int digits = 0;
    // The 'h' is checked before the digit count, so the loop stops at most after nine digits.
    // Whatever follows the ninth digit is never looked at. For example, "1Ah" gives 26.
    for (const char& c : reply) {
        if (c == 'h' || digits == kMaxDigits)
            break;
        int digit = 0;
        // Base 16 accepts 0-9, a-f and A-F. Any other byte, including a sign or a space, ends the
        // parse with nothing.
        if (std::from_chars(&c, &c + 1, digit, 16).ec != std::errc{})
            return std::nullopt;
        number = number * 16 + static_cast<std::uint64_t>(digit);
        ++digits;
    }
    constexpr std::uint64_t kMax = std::numeric_limits<std::int32_t>::max();
    // Nine digits reach up to 16^9 - 1, so the 64-bit sum is clamped: "FFFFFFFFF" gives
    // 2147483647.
    return static_cast<std::int32_t>(std::min(number, kMax));
}

}  // namespace quivo::protocol
