// Widths of the picture's texts, estimated from their characters.
#include "preview/text_width.h"

#include <algorithm>

#include "platform/system_text/utf8_text.h"

namespace quivo::preview {
namespace {

// A one-byte character is taken as six tenths of the font size, so at size 10 "A" counts 6 and "震"
// counts 10.
constexpr double kAsciiShare = 0.6;
constexpr double kBoldShare = 1.06;
constexpr std::string_view kEllipsis = "…";

// The characters of `text` (a byte that is no UTF-8 counts as one).
std::vector<std::string_view> Characters(std::string_view text)
{
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        // A length of 0 is raised to 1, so the loop always moves on and ends even on bytes that
        // start no character.
        const std::size_t length = std::max<std::size_t>(platform::Utf8CharacterLength(text), 1);
        characters.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return characters;
}

double CharacterWidth(std::string_view character, double size)
{
    return size * (character.size() == 1 ? kAsciiShare : 1.0);
}

bool BreaksAfter(std::string_view character)
{
    return character == "、" || character == "。" || character == " ";
}

}  // namespace

double TextWidth(std::string_view text, double size, bool bold)
{
    double width = 0;
    for (std::string_view character : Characters(text))
        width += CharacterWidth(character, size);
    return bold ? width * kBoldShare : width;
}

std::vector<std::string> WrappedLines(std::string_view text, double size, double width)
{
    std::vector<std::string> lines;
    const std::vector<std::string_view> characters = Characters(text);
    std::size_t first = 0;
    while (first < characters.size()) {
        double used = 0;
        std::size_t end = first;
        std::size_t lastBreak = first;
        // The `end == first` test takes at least one character per line, so a character wider than
        // `width` sits on a line alone instead of looping forever.
        while (end < characters.size() && (end == first || used + CharacterWidth(characters[end], size) <= width)) {
            used += CharacterWidth(characters[end], size);
            if (BreaksAfter(characters[end++]))
                lastBreak = end;
        }
        // The line goes back to its last break only when text is left over. At size 10 and width
        // 30, "ab cdefg" fills "ab c" (24) and would reach 36 with "d", so it breaks after the
        // space: "ab ", then "cdefg".
        if (end < characters.size() && lastBreak > first)
            end = lastBreak;
        std::string line;
        for (std::size_t i = first; i < end; ++i)
            line += characters[i];
        lines.push_back(std::move(line));
        first = end;
    }
    return lines;
}

std::string FittedText(std::string_view text, double size, double width, bool bold)
{
    if (TextWidth(text, size, bold) <= width)
        return std::string(text);
    const std::vector<std::string_view> characters = Characters(text);
    // The ellipsis is counted first, then characters are taken from the end backwards while they
    // fit. At size 10 and width 30, "…" uses 10, and "abcdef" keeps "def" (28), giving "…def".
    double used = TextWidth(kEllipsis, size, bold);
    std::size_t first = characters.size();
    while (first > 0 && used + TextWidth(characters[first - 1], size, bold) <= width)
        used += TextWidth(characters[--first], size, bold);
    std::string fitted(kEllipsis);
    for (std::size_t i = first; i < characters.size(); ++i)
        fitted += characters[i];
    return fitted;
}

}  // namespace quivo::preview
