// Text from outside the program (a USB device's own strings, a driver's, a file's name or
// lines, the work record) made safe to show: on a terminal no byte of it may act as a control
// sequence, and in JSON, SVG and HTML it must be valid UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quivo::platform {

/// The length (1 to 4) of the well-formed UTF-8 character `text` begins with; 0 when it
/// begins with a byte that starts none (a stray continuation byte, an overlong form, a
/// surrogate, a code point past U+10FFFF, a sequence cut short).
std::size_t Utf8CharacterLength(std::string_view text);

/// True for a character that moves the cursor or starts a control sequence: C0, DEL, C1.
bool IsControlCharacter(std::string_view character);

/// `text` for a terminal: each control character and each byte that is no well-formed
/// UTF-8 becomes "\xNN"; everything else passes as it is.
std::string PrintableText(std::string_view text);

/// `text` as the character data or an attribute value of XML and HTML: "&", "<", ">", '"' and
/// "'" as references, and each byte that is no well-formed UTF-8 and each C0 control but tab,
/// line feed and carriage return (which XML does not allow) as U+FFFD.
std::string MarkupEscaped(std::string_view text);

}  // namespace quivo::platform
