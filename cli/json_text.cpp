// JSON text for the command line's --json output.
#include "cli/json_text.h"

#include <algorithm>
#include <cstdio>

#include "platform/system_text/utf8_text.h"

namespace quivo::cli {
namespace {

std::string UnicodeEscape(unsigned code)
{
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
    return escaped;
}

}  // namespace

std::string JsonString(std::string_view text)
{
    std::string json = "\"";
    while (!text.empty()) {
        const std::size_t length = platform::Utf8CharacterLength(text);
        const std::string_view character = text.substr(0, length == 0 ? 1 : length);
        text.remove_prefix(character.size());
        if (length == 0) {
            // JSON is UTF-8: a byte that is none stands as the replacement character.
            json += "\\ufffd";
            continue;
        }
        switch (character[0]) {
        case '"':
            json += "\\\"";
            continue;
        case '\\':
            json += "\\\\";
            continue;
        case '\n':
            json += "\\n";
            continue;
        case '\r':
            json += "\\r";
            continue;
        case '\t':
            json += "\\t";
            continue;
        default:
            break;
        }
        // A control's code point is its last byte: 00 to 1F and 7F alone, 80 to 9F after C2.
        json += platform::IsControlCharacter(character) ? UnicodeEscape(static_cast<unsigned char>(character.back()))
                                                        : std::string(character);
    }
    return json + "\"";
}

std::string WithC1ControlsEscaped(std::string_view json)
{
    std::string escaped;
    while (!json.empty()) {
        const std::size_t length = std::max<std::size_t>(platform::Utf8CharacterLength(json), 1);
        const std::string_view character = json.substr(0, length);
        json.remove_prefix(length);
        const bool isC1 = length == 2 && platform::IsControlCharacter(character);
        escaped += isC1 ? UnicodeEscape(static_cast<unsigned char>(character.back())) : std::string(character);
    }
    return escaped;
}

}  // namespace quivo::cli
