// Text in Shift_JIS (Windows' code page 932, which Japanese agencies' data files use for
// their place names) made UTF-8 by the system's own converter.
#pragma once

#include <string>
#include <string_view>

namespace quivo::platform {

/// The UTF-8 form of Shift_JIS text; each byte that starts no Shift_JIS character (a lone
/// trail byte, a lead byte cut short at the end) becomes U+FFFD.
std::string Utf8FromShiftJis(std::string_view text);

}  // namespace quivo::platform
