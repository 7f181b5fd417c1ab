// The maximum and the history as the dialog lists them: the texts of the maximum-intensity box
// and of the history list's rows, from the unit's report alone.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/history_report.h"

namespace quivo::protocol {

/// The highest intensity, in tenths, that the box and the list show as an intensity: the
/// list ends at the first entry above it.
inline constexpr unsigned kHighestShownIntensity = 79;

/// Tenths as "%d.%d": 45 gives "4.5", 255 gives "25.5".
std::string TenthsText(unsigned tenths);

/// Texts of a relay set: bit 0 the A alarm relay, bit 1 the B alarm relay, bit 2 the C release relay.
inline constexpr std::array<const char*, 8> RelaySetLabels = {"", "A", "B", "A, B", "C", "A, C", "B, C", "A, B, C"};

/// Column 2 of a history row. A relay set with bits beyond the three relays is no set the
/// unit should report; it is shown as its number so that nothing is hidden.
std::string RelaySetLabel(std::uint8_t relays);

/// False while the unit holds no maximum of 1.0 or more (after a clear): the box shows "--".
bool MaximumMeasured(const HistoryReport& report);

struct HistoryRows {
    std::string maximum;                         // "4.5", or "--" below 1.0
    std::vector<std::vector<std::string>> rows;  // number, intensity, relays ("A, C")
};

/// What the box and the list show of `report`: the maximum, and the entries up to the first
/// empty one (intensity above 7.9).
HistoryRows RowsOfHistory(const HistoryReport& report);

}  // namespace quivo::protocol
