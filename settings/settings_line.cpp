// The settings text: one line per parameter, the key, a comma and the decimal value.
#include "settings/settings_line.h"

#include "settings/decimal_text.h"
#include "settings/parameter_table.h"

namespace quivo::settings {

std::string FormatSettingsLine(std::string_view key, std::int32_t value)
{
    // The line feed is added here; ToDiskLineEnds later turns it into CR LF, so key "ASI" and 45
    // give "ASI,45\n".
    return std::string{key} + "," + std::to_string(value) + "\n";
}

SettingsLine SplitSettingsLine(std::string_view line)
{
    const auto comma = line.find(',');
    // With no comma the whole line is the key and the value is 0, so SettingOfLine matches such a
    // line only if it is exactly one of the keys.
    if (comma == std::string_view::npos)
        return {std::string{line}, 0};
    std::string_view valueText = line.substr(comma + 1);
    // Anything from a second comma on is dropped: "ASI,45,x" reads as 45.
    valueText = valueText.substr(0, valueText.find(','));
    return {std::string{line.substr(0, comma)}, ParseDecimal(valueText)};
}

std::optional<LineSetting> SettingOfLine(std::string_view line)
{
    const SettingsLine split = SplitSettingsLine(line);
    if (const std::optional<std::size_t> index = ParameterIndex(split.key))
        return LineSetting{*index, split.value};
    return std::nullopt;
}

std::string ToDiskLineEnds(std::string_view text)
{
    std::string disk;
    // Reserves room for one added CR per eight bytes.
    disk.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        if (c == '\n')
            disk += '\r';
        disk += c;
    }
    return disk;
}

}  // namespace quivo::settings
