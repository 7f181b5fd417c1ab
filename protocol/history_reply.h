// Reading the unit's reply to "HIST\r" into a HistoryReport.
#pragma once

#include <string_view>

#include "protocol/history_report.h"

namespace quivo::protocol {

/// Reads up to nineteen decimal numbers: the maximum intensity, then nine pairs of
/// intensity and relays with a comma between the two numbers of a pair. White space
/// (space, tab, CR, LF) may stand before each number; the comma must follow the pair's
/// first number directly. Reading stops at the first byte that fits none of this.
/// Each number read is stored as its low 8 bits; an entry not reached is marked empty
/// (intensity 255, relays 0) and a maximum not reached is 0. Returns how many numbers
/// were read, which the report keeps too.
int ParseHistoryReply(std::string_view reply, HistoryReport& report);

}  // namespace quivo::protocol
