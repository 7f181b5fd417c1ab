// The unit's seventeen parameters: their keys in the one fixed order, and the encoding
// of sub-second set times.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quivo::settings {

inline constexpr std::size_t kParameterCount = 17;

/// The keys in the order of every read, write and settings file.
inline constexpr std::array<std::string_view, kParameterCount> kSettingsKeys = {
    "ASI", "BSI", "CSI", "DSI", "ESI", "AJT", "BJT", "CJT", "ART",
    "BRT", "CRT", "BZT", "APR", "BPR", "CPR", "DPR", "BZC",
};

/// Sub-second codes of the millisecond settings 0, 100, ..., 900: milliseconds × 128 / 1000, rounded.
inline constexpr std::array<std::int32_t, 10> MillisecondCodes = {0, 13, 26, 38, 51, 64, 77, 90, 102, 115};

/// Set times count 1/128 s.
inline constexpr std::int32_t kTicksPerSecond = 128;

}  // namespace quivo::settings
