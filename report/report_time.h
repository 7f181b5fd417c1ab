// Times as the work record writes them, local with their offset ("2026-12-15T19:44:29+09:00").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quivo::report {

/// Today's start in local time with its offset: "2026-12-15T00:00:00+09:00".
std::string StartOfToday();

/// Seconds since 1970 (UTC) of "YYYY-MM-DDTHH:MM[:SS]" followed by "Z", an offset "+09:00",
/// or nothing for the local time of this computer; a space may stand for the "T". Nothing
/// for any other text.
std::optional<std::int64_t> SecondsOfTime(std::string_view text);

/// A time of the work record in the Japanese form, as it was recorded there (the local time
/// of the computer that made it): 「2026年12月17日 14時03分」. The text itself when it is no
/// such time.
std::string JapaneseDateTime(const std::string& time);

/// From `since` to `until` in the Japanese form, the day said once when both fall on it:
/// 「2026年12月17日 13時40分 ～ 14時03分」; `until` alone when `since` is empty.
std::string JapanesePeriod(const std::string& since, const std::string& until);

}  // namespace quivo::report
