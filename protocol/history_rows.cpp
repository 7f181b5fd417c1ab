// The maximum and the history as the dialog lists them.
#include "protocol/history_rows.h"

namespace quivo::protocol {
namespace {

// Tenths below 10, that is a maximum under 1.0, show as "--": 9 gives "--" and 10 gives "1.0".
// There is no upper bound here, so 255 still shows as a number.
constexpr unsigned kLowestShownMaximum = 10;

}  // namespace

std::string TenthsText(unsigned tenths)
{
    // The remainder is always a single digit, so no padding is needed: 5 gives "0" + "." + "5",
    // which is "0.5".
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string RelaySetLabel(std::uint8_t relays)
{
    // Sets 0 to 7 index the table, and 0 gives the empty text. A higher value such as 9 falls
    // through to its decimal text "9".
    if (relays < RelaySetLabels.size())
        return RelaySetLabels[relays];
    return std::to_string(relays);
}

bool MaximumMeasured(const HistoryReport& report)
{
    return report.maxIntensity >= kLowestShownMaximum;
}

HistoryRows RowsOfHistory(const HistoryReport& report)
{
    HistoryRows shown{MaximumMeasured(report) ? TenthsText(report.maxIntensity) : "--", {}};
    for (unsigned k = 0; k < report.entries.size(); ++k) {
        const HistoryEntry& entry = report.entries[k];
        // The list stops at the first entry above 79. Later entries never show, even when they
        // hold values. Row numbers are k + 1, so they run from 1 to 9.
        if (entry.intensity > kHighestShownIntensity)
            break;
        shown.rows.push_back({std::to_string(k + 1), TenthsText(entry.intensity), RelaySetLabel(entry.relays)});
    }
    return shown;
}

}  // namespace quivo::protocol
