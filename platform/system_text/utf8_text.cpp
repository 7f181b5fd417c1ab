// Text from outside the program made safe to show.
#include "platform/system_text/utf8_text.h"

namespace quivo::platform {
namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

std::string EscapedByte(unsigned char byte)
{
    constexpr char hex[] = "0123456789ABCDEF";
    return std::string("\\x") + hex[byte >> 4] + hex[byte & 15];
}

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

std::string_view MarkupReference(char c)
{
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\'':
        return "&#39;";
    default:
        return {};
    }
}

bool IsAllowedInMarkup(unsigned char byte)
{
    return byte >= 0x20 || byte == '\t' || byte == '\n' || byte == '\r';
}

}  // namespace

std::size_t Utf8CharacterLength(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    // The lowest and highest second byte each lead byte allows, which rules out overlong
    // forms, surrogates and code points past U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!IsContinuation(byte(i)))
            return 0;
    return length;
}

bool IsControlCharacter(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return lead < 0x20 || lead == 0x7F;
    // U+0080 to U+009F, the C1 controls (CSI among them), are C2 80 to C2 9F.
    return character.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

std::string PrintableText(std::string_view text)
{
    std::string shown;
    while (!text.empty()) {
        const std::size_t length = Utf8CharacterLength(text);
        if (length == 0 || IsControlCharacter(text.substr(0, length))) {
            for (std::size_t i = 0; i < (length == 0 ? 1 : length); ++i)
                shown += EscapedByte(static_cast<unsigned char>(text[i]));
        } else {
            shown += text.substr(0, length);
        }
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return shown;
}

std::string MarkupEscaped(std::string_view text)
{
    std::string escaped;
    while (!text.empty()) {
        const std::size_t length = Utf8CharacterLength(text);
        const std::string_view character = text.substr(0, length == 0 ? 1 : length);
        text.remove_prefix(character.size());
        if (length == 0 || !IsAllowedInMarkup(static_cast<unsigned char>(character[0])))
            escaped += kReplacementCharacter;
        else if (const std::string_view reference = MarkupReference(character[0]); !reference.empty())
            escaped += reference;
        else
            escaped += character;
    }
    return escaped;
}

}  // namespace quivo::platform
