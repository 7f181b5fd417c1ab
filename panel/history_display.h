// The maximum-intensity box (MaxIntensityBox) and the history list (HistoryList).
#pragma once

#include "panel/panel.h"
#include "protocol/history_report.h"

namespace quivo::panel {

/// Puts the maximum into MaxIntensityBox ("--" below 1.0, else "4.5\n") and replaces the rows of
/// HistoryList by the entries up to the first empty one (intensity above 7.9); the box and
/// each cell keep the line feed the unit's numbers come with.
void ShowHistoryReport(Panel& panel, const protocol::HistoryReport& report);

/// Rows 2, 4, 6 and 8 (odd indexes) of the history list are drawn on light grey.
bool IsShadedHistoryRow(int row);

}  // namespace quivo::panel
