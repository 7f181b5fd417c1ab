// The unit's seventeen settings as values: the one form the core passes them in, from a read
// of the unit or a file to a write, the check before it, the report, the preview and the
// simulated unit. Each value is the unit's own encoding (settings/parameter_table.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace quivo::settings {

inline constexpr std::size_t kParameterCount = 17;

/// The seventeen values in key order.
using SettingsValues = std::array<std::int32_t, kParameterCount>;

/// Each key's place in the key order, so that a value is read by its name: values[key::APR].
namespace key {
enum Position : std::size_t { ASI, BSI, CSI, DSI, ESI, AJT, BJT, CJT, ART, BRT, CRT, BZT, APR, BPR, CPR, DPR, BZC };
}  // namespace key

}  // namespace quivo::settings
