// The strict reading of a settings file.
#include "settings/strict_settings_file.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "settings/settings_line.h"
#include "settings/text_file.h"

namespace quivo::settings {
namespace {

// UTF-16 and UTF-8 with a byte-order mark are common exports of spreadsheet programs; a
// NUL or any byte above 0x7F means the file is not the plain ASCII the unit's files are.
std::string EncodingFault(std::string_view bytes)
{
    // These are the UTF-16 little-endian and big-endian byte-order marks.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return "UTF-16 のファイルは読めません。ASCII (カンマ区切り) で保存してください";
    if (bytes.starts_with("\xEF\xBB\xBF"))
        return "ファイルの先頭に BOM があります。BOM なしで保存してください";
    if (bytes.find('\0') != std::string_view::npos)
        return "NUL 文字があります (UTF-16 のファイルは読めません)";
    return {};
}

bool IsPlainAscii(std::string_view line)
{
    // Only tab and printable ASCII pass. A CR before a line feed is already gone through
    // SplitTextLines, so a lone CR or any other control byte fails here.
    return std::all_of(line.begin(), line.end(), [](char c) { return c == '\t' || (c >= 0x20 && c < 0x7F); });
}

// A decimal integer written plainly: an optional minus sign and digits, nothing else.
std::optional<std::int64_t> PlainInteger(std::string_view text)
{
    std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    // Capping the digits at 12 keeps every accepted value far inside int64, so from_chars cannot
    // overflow. "-", "+5", " 5" and "4.5" all fail; the range the panel can hold is left to
    // ValueRangeFault.
    if (digits.empty() || digits.size() > 12 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // "-0" reads as 0.
    return text.starts_with('-') ? -value : value;
}

std::string Quoted(std::string_view line)
{
    constexpr std::size_t kShown = 40;
    // Only the first 40 bytes are shown, and an ellipsis marks a longer line. Control and
    // non-ASCII bytes become '?' so the message stays readable.
    std::string shown(line.substr(0, kShown));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F)
            c = '?';
    return "\"" + shown + (line.size() > kShown ? "…" : "") + "\"";
}

// The tests run in this order, and each one relies on the ones before it: the key is looked up
// only once a comma is found, and the value is parsed only once there is a single comma.
std::string LineFault(std::string_view line)
{
    if (line.empty())
        return "空行があります";
    if (!IsPlainAscii(line))
        return Quoted(line) + ": ASCII 以外の文字があります";
    const auto comma = line.find(',');
    if (comma == std::string_view::npos)
        return Quoted(line) + ": キーと値はカンマ(,)で区切ってください";
    if (!ParameterIndex(line.substr(0, comma)))
        return Quoted(line) + ": 不明なキーです";
    if (line.find(',', comma + 1) != std::string_view::npos)
        return Quoted(line) + ": カンマが多すぎます";
    if (!PlainInteger(line.substr(comma + 1)))
        return Quoted(line) + ": 値は10進の整数で書いてください";
    return {};
}

// The file's first fault; the lines before it have put their values into `values`.
std::optional<StrictFileError> FirstFault(std::string_view bytes, SettingsValues& values)
{
    if (const std::string fault = EncodingFault(bytes); !fault.empty())
        return StrictFileError{1, fault};
    // Holds the 1-based line each key was seen on. Line numbers start at 1, so 0 means the key has
    // not been seen.
    std::array<int, kParameterCount> lineOf{};
    const std::vector<std::string> lines = SplitTextLines(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::string& line = lines[i];
        if (const std::string fault = LineFault(line); !fault.empty())
            return StrictFileError{number, fault};
        const SettingsLine split = SplitSettingsLine(line);
        // LineFault has already accepted the key and the value, so both dereferences here find a
        // value.
        const std::size_t index = *ParameterIndex(split.key);
        if (lineOf[index] != 0)
            return StrictFileError{
                number, split.key + " が2回あります (" + std::to_string(lineOf[index]) + "行目にもあります)"};
        const std::int64_t value = *PlainInteger(line.substr(line.find(',') + 1));
        if (const std::string fault = ValueRangeFault(index, value); !fault.empty())
            return StrictFileError{number, split.key + "," + std::to_string(value) + ": " + split.key + " は" + fault};
        lineOf[index] = number;
        values[index] = static_cast<std::int32_t>(value);
    }
    for (std::size_t index = 0; index < kParameterCount; ++index)
        if (lineOf[index] == 0)
            return StrictFileError{0, std::string(kSettingsKeys[index]) + " がありません (" +
                                          std::to_string(kParameterCount) + "個のキーがすべて必要です)"};
    return std::nullopt;
}

}  // namespace

bool ParseStrictSettings(std::string_view bytes, SettingsValues& values, StrictFileError& error)
{
    const std::optional<StrictFileError> fault = FirstFault(bytes, values);
    // `error` is written only on failure.
    if (fault)
        error = *fault;
    return !fault;
}

std::string SettingsValuesText(const SettingsValues& values)
{
    std::string text;
    // The lines are written in key order with LF line ends.
    for (std::size_t i = 0; i < kParameterCount; ++i)
        text += FormatSettingsLine(kSettingsKeys[i], values[i]);
    return text;
}

}  // namespace quivo::settings
