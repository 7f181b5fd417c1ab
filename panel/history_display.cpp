// The maximum-intensity box (MaxIntensityBox) and the history list (HistoryList).
#include "panel/history_display.h"

namespace quivo::panel {
namespace {

// "%d.%d\n": tenths as the unit reports them, with the line feed the box and rows keep.
std::string Tenths(unsigned tenths)
{
    return TenthsText(tenths) + "\n";
}

std::string WithoutLineFeed(std::string text)
{
    if (text.ends_with('\n'))
        text.pop_back();
    return text;
}

constexpr unsigned kLowestShownMaximum = 10;

}  // namespace

std::string TenthsText(unsigned tenths)
{
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string RelaySetLabel(std::uint8_t relays)
{
    if (relays < RelaySetLabels.size())
        return RelaySetLabels[relays];
    return std::to_string(relays);
}

void ShowHistoryReport(Panel& panel, const protocol::HistoryReport& report)
{
    const unsigned maximum = report.maxIntensity;
    panel.SetText(ControlId::MaxIntensityBox, maximum < kLowestShownMaximum ? "--" : Tenths(maximum));

    panel.DeleteAllRows(ControlId::HistoryList);
    for (unsigned k = 0; k < report.entries.size(); ++k) {
        const auto& entry = report.entries[k];
        if (entry.intensity > kHighestShownIntensity)
            break;
        panel.AppendRow(ControlId::HistoryList,
                        {std::to_string(k + 1) + "\n", Tenths(entry.intensity), RelaySetLabel(entry.relays)});
    }
}

ShownHistory ShownHistoryOf(const Panel& panel)
{
    ShownHistory shown{WithoutLineFeed(panel.Text(ControlId::MaxIntensityBox)), {}};
    for (std::vector<std::string> row : panel.Rows(ControlId::HistoryList)) {
        for (std::string& cell : row)
            cell = WithoutLineFeed(std::move(cell));
        shown.rows.push_back(std::move(row));
    }
    return shown;
}

bool IsShadedHistoryRow(int row)
{
    return row % 2 == 1;
}

}  // namespace quivo::panel
