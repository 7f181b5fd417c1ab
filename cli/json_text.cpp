// The JSON text of quivo-cli's --json output.
#include "cli/json_text.h"

#include <algorithm>
#include <cstdio>

#include "platform/system_text/utf8_text.h"

namespace quivo::cli {

// nlohmann escapes the C0 controls in strings; DEL and C1 (CSI among them) would reach a
// terminal as they are. Both stand only inside strings, where their escape means the same
// character; the C0 controls left are the layout's line ends.
std::string WithControlsEscaped(std::string_view json)
{
    std::string escaped;
    while (!json.empty()) {
        const std::size_t length = std::max<std::size_t>(platform::Utf8CharacterLength(json), 1);
        const std::string_view character = json.substr(0, length);
        json.remove_prefix(length);
        if (character == "\x7F" || (length == 2 && platform::IsControlCharacter(character))) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned char>(character.back()));
            escaped += code;
        } else {
            escaped += character;
        }
    }
    return escaped;
}

}  // namespace quivo::cli
