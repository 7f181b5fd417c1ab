// Text in Shift_JIS (Windows' code page 932, which Japanese agencies' data files use for
// their place names) made UTF-8 by the system's own converter.
#pragma once

#include <string>
#include <string_view>

namespace quivo::platform {

/// The UTF-8 form of Shift_JIS text; a lead byte before no trail byte, or cut short at the
/// end, becomes U+FFFD. (The bytes the code page leaves undefined, 0x80 and 0xA0 among them,
/// differ by system: the C library refuses them, Windows gives them code points of their own.)
std::string Utf8FromShiftJis(std::string_view text);

}  // namespace quivo::platform
