// Times as the work record writes them, local with their offset ("2026-12-15T19:44:29+09:00"),
// and the test records of one job picked by them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "operations/work_record.h"

namespace quivo::report {

/// Today's start in local time with its offset: "2026-12-15T00:00:00+09:00".
std::string StartOfToday();

/// Seconds since 1970 (UTC) of "YYYY-MM-DDTHH:MM[:SS]" followed by "Z", an offset "+09:00",
/// or nothing for the local time of this computer; a space may stand for the "T". Nothing
/// for any other text.
std::optional<std::int64_t> SecondsOfTime(std::string_view text);

/// The relay and buzzer tests made through `port` at or after `since` (seconds since 1970),
/// in record order.
std::vector<operations::WorkRecord> TestsSince(const std::vector<operations::WorkRecord>& records,
                                               const std::string& port, std::int64_t since);

}  // namespace quivo::report
