// The unit's seventeen parameters as the simulated unit keeps them: their keys, their order and
// the values a new unit holds come from the tool's parameter table, which is what the unit is;
// how the unit answers stays the simulator's own.
#pragma once

#include <array>
#include <cstdint>

#include "settings/parameter_table.h"

namespace quivo::sim {

using settings::kParameterCount;

using ParameterValues = std::array<std::int32_t, kParameterCount>;

/// The keys in the order the unit lists its parameters.
inline constexpr auto kParameterKeys = settings::kSettingsKeys;

/// The values a new unit holds, the same as the tool's panel at its start.
inline constexpr ParameterValues kStartValues = settings::kStartValues;

/// The position of a key in the fixed order; nothing for a text that is no key.
using settings::ParameterIndex;

}  // namespace quivo::sim
