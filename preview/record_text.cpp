// The lines and numbers of a strong-motion record's text.
#include "preview/record_text.h"

#include <charconv>
#include <cmath>

namespace quivo::preview {

// Each line is a view into `bytes`, which must outlive the lines. A final "\n" adds no empty line,
// because the loop ends once `bytes` is empty: "a\r\n\r\nb" gives "a", "" and "b".
std::vector<std::string_view> RecordLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return lines;
}

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    // find_last_not_of cannot return npos here, since `first` already found a character that is
    // neither a space nor a tab.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool StartsWithWord(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Only ASCII letters are folded, so other bytes, as in UTF-8 text, must match exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(prefix[i]))
            return false;
    }
    return true;
}

NumberReading ReadNumber(std::string_view text, double& value)
{
    text = Trimmed(text);
    // std::from_chars takes no leading '+', so it is dropped first. It does accept "inf" and
    // "nan", which isfinite then tells apart from numbers.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return NumberReading::NotANumber;
    return std::isfinite(value) ? NumberReading::Number : NumberReading::NotFinite;
}

}  // namespace quivo::preview
