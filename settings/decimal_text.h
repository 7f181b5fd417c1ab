// Reading a decimal integer from text the way the C library's strtol does in base 10.
#pragma once

#include <cstdint>
#include <string_view>

namespace quivo::settings {

/// Skips leading white space, takes an optional sign and the digits up to the first other
/// character. Text without digits gives 0; a number beyond the signed 32-bit range gives
/// the nearest limit.
std::int32_t ParseDecimal(std::string_view text);

}  // namespace quivo::settings
