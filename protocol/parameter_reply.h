// Reading the value out of the unit's reply to a parameter read command.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quivo::protocol {

/// Reads the hexadecimal number that starts the reply: up to nine digits ended by 'h'
/// (after the ninth digit the number ends there). Values above 2147483647 become
/// 2147483647, no digits give 0. Nothing when another byte comes before the 'h'.
std::optional<std::int32_t> ParseParameterReply(std::string_view reply);

}  // namespace quivo::protocol
