// The unit's seventeen parameter keys in their fixed order, with the values the unit starts with.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quivo::sim {

inline constexpr std::size_t kParameterCount = 17;

using ParameterValues = std::array<std::int32_t, kParameterCount>;

/// The keys in the order the unit lists its parameters.
inline constexpr std::array<std::string_view, kParameterCount> kParameterKeys{
    "ASI", "BSI", "CSI", "DSI", "ESI", "AJT", "BJT", "CJT", "ART",
    "BRT", "CRT", "BZT", "APR", "BPR", "CPR", "DPR", "BZC"};

/// The values a new unit holds, the same as the tool's panel at its start.
inline constexpr ParameterValues kStartValues{
    45, 25, 14, 25, 10, 10, 10, 10, 7680, 7680, 7680, 7680, 1, 0, 0, 1, 1};

/// The position of a key in the fixed order; nothing for a text that is no key.
std::optional<std::size_t> ParameterIndex(std::string_view key);

}  // namespace quivo::sim
