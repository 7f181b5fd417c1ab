// Text at the Win32 boundary: UTF-8 inside the program, UTF-16 at every wide call.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quivo::platform {

/// The UTF-16 form of UTF-8 text; nothing when the bytes are no valid UTF-8.
std::optional<std::wstring> Utf16FromUtf8(std::string_view text);

/// The UTF-8 form of UTF-16 text; unpaired surrogates become U+FFFD.
std::string Utf8FromUtf16(std::wstring_view text);

}  // namespace quivo::platform
