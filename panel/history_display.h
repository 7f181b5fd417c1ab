// The maximum-intensity box (MaxIntensityBox) and the history list (HistoryList).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "panel/panel.h"
#include "protocol/history_report.h"

namespace quivo::panel {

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

/// Puts the maximum into MaxIntensityBox ("--" below 1.0, else "4.5\n") and replaces the rows of
/// HistoryList by the entries up to the first empty one (intensity above 7.9).
void ShowHistoryReport(Panel& panel, const protocol::HistoryReport& report);

/// What ShowHistoryReport put on a panel, as values: without the line feed the box's and the
/// rows' texts keep, which is the display's and would make "4.5\n" no intensity to rate.
struct ShownHistory {
    std::string maximum;                         // "4.5", or "--" below 1.0
    std::vector<std::vector<std::string>> rows;  // number, intensity, relays ("A, C")
};

/// The maximum-intensity box and the history list of `panel` without their line feeds.
ShownHistory ShownHistoryOf(const Panel& panel);

/// Rows 2, 4, 6 and 8 (odd indexes) of the history list are drawn on light grey.
bool IsShadedHistoryRow(int row);

}  // namespace quivo::panel
