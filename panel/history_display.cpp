// The maximum-intensity box (MaxIntensityBox) and the history list (HistoryList).
#include "panel/history_display.h"

#include "protocol/history_rows.h"

namespace quivo::panel {

void ShowHistoryReport(Panel& panel, const protocol::HistoryReport& report)
{
    const protocol::HistoryRows shown = protocol::RowsOfHistory(report);
    panel.SetText(res::ControlId::MaxIntensityBox,
                  protocol::MaximumMeasured(report) ? shown.maximum + "\n" : shown.maximum);
    panel.DeleteAllRows(res::ControlId::HistoryList);
    for (const std::vector<std::string>& row : shown.rows)
        panel.AppendRow(res::ControlId::HistoryList, {row[0] + "\n", row[1] + "\n", row[2]});
}

bool IsShadedHistoryRow(int row)
{
    return row % 2 == 1;
}

}  // namespace quivo::panel
