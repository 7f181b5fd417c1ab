// Reading the value out of the unit's reply to a parameter read command.
#pragma once

#include <cstdint>
#include <string_view>

namespace quivo::protocol {

/// Reads the hexadecimal number that starts the reply: up to nine digits ended by 'h'
/// (after the ninth digit the number ends there). Values above 2147483647 become
/// 2147483647, no digits give 0. False, with value 0, when another byte comes before
/// the 'h'.
bool ParseParameterReply(std::string_view reply, std::int32_t& value);

}  // namespace quivo::protocol
