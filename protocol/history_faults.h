// The values of a history report that the maximum-intensity box and the history list cannot
// show as the unit gave them: the display itself stays as it is, and whoever passes the
// values on (the command line, the commissioning report) names these and rates none of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/history_report.h"

namespace quivo::protocol {

enum class HistoryFaultKind {
    NothingReplied,     // the reply held no number: the box's "--" and the empty list are no reading
    MaximumAboveScale,  // the box shows a maximum above 7.9 (-1 from the unit shows as 25.5)
    ShortReply,         // fewer than nine whole entries: the list ends where the reply did
    RelaysMissing,      // an entry's intensity came without its relay set: the row shows no relay
    RelaysUnknown,      // a relay set beyond A, B and C: the row shows its number
    EventHidden,        // an event at or after the entry that ends the list: never shown
};

struct HistoryFault {
    HistoryFaultKind kind{};
    int number = 0;              // the entry's number (1 to 9); 0 for the maximum and the reply as a whole
    std::uint8_t intensity = 0;  // the maximum's or the entry's, in tenths
    std::uint8_t relays = 0;
    int count = 0;  // ShortReply: the entries the reply held whole; the others: the rows the list shows
};

/// Every fault of `report`, the reply's and the maximum's first, then the entries' in order.
std::vector<HistoryFault> HistoryFaults(const HistoryReport& report);

/// One line that names the value and what the dialog shows for it ("計測最大震度 255: ...").
std::string HistoryFaultLine(const HistoryFault& fault);

/// False when the reply held fewer than the nine entries: an empty list is then no empty history.
bool HistoryIsWhole(const std::vector<HistoryFault>& faults);

/// False when the box's text is none of the unit's maxima, or a false one: it must not be rated.
bool MaximumIsShown(const std::vector<HistoryFault>& faults);

}  // namespace quivo::protocol
