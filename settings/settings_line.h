// The settings text: one line per parameter, the key, a comma and the decimal value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quivo::settings {

/// One line of settings text as "KEY,value\n".
std::string FormatSettingsLine(std::string_view key, std::int32_t value);

struct SettingsLine {
    std::string key;
    std::int32_t value = 0;
};

/// Splits a line (without its line end): the key is the text before the first comma (the
/// whole line without one); the value is the text after it up to the next comma, read as a
/// base-10 integer (leading white space and a sign allowed, no digits give 0, limited to
/// the signed 32-bit range).
SettingsLine SplitSettingsLine(std::string_view line);

struct LineSetting {
    std::size_t index;  // the parameter's place in the key order
    std::int32_t value;
};

/// The parameter a line sets and its value: the key compared with the seventeen exactly,
/// byte for byte; nothing for a line whose key is none of them (a blank line included).
std::optional<LineSetting> SettingOfLine(std::string_view line);

/// Settings text as it goes to disk: every line feed written as CR LF.
std::string ToDiskLineEnds(std::string_view text);

}  // namespace quivo::settings
