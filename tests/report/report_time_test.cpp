// Times of the work record.
#include <gtest/gtest.h>

#include <cstdlib>

#include "operations/record_time.h"
#include "report/report_time.h"

namespace quivo::report {
namespace {

// Each text must give the same instant whatever its offset or separator, and a time without
// seconds reads as second 0, so 19:44+09:00 is 29 seconds before 19:44:29+09:00. An impossible
// date or hour, a missing time, an offset without a colon, a trailing space, a signed year and an
// empty text all give nothing.
TEST(ReportTime, ReadsTheRecordsTimesWithTheirOffsets)
{
    const std::int64_t utc = 1797331469;  // 2026-12-15T10:44:29Z
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"2026-12-15T10:44:29Z", utc},
        {"2026-12-15T19:44:29+09:00", utc},
        {"2026-12-15T05:14:29-05:30", utc},
        {"2026-12-15 19:44:29+09:00", utc},
        {"2026-12-15T19:44+09:00", utc - 29},
        {"2026-02-30T10:00:00Z", std::nullopt},
        {"2026-12-15T24:00:00Z", std::nullopt},
        {"2026-12-15", std::nullopt},
        {"2026-12-15T10:44:29+0900", std::nullopt},
        {"2026-12-15T10:44:29Z ", std::nullopt},
        {"+026-12-15T10:44:29Z", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, seconds] : cases)
        EXPECT_EQ(SecondsOfTime(text), seconds) << text;
}

TEST(ReportTime, TheStartOfTodayAndLocalTimesWithoutOffsetReadAsThisComputersTime)
{
    const std::string now = operations::LocalTimeText(std::chrono::system_clock::now());
    // The 25 characters are the 19 of date and time and a six-character offset such as +09:00, the
    // form the first test reads.
    ASSERT_EQ(now.size(), 25u) << now;
    const std::optional<std::int64_t> seconds = SecondsOfTime(now);
    ASSERT_TRUE(seconds);
    // Five seconds of leeway cover the time that passes between the two clock reads.
    EXPECT_LE(std::abs(*seconds - static_cast<std::int64_t>(std::time(nullptr))), 5);
    const std::optional<std::int64_t> today = SecondsOfTime(StartOfToday());
    ASSERT_TRUE(today);
    EXPECT_LE(*today, *seconds);
    // The start of today must lie no later than now and less than a day and an hour before it.
    EXPECT_GT(*today, *seconds - 86400 - 3600);
    // Without an offset the text is this computer's local time.
    EXPECT_EQ(SecondsOfTime(now.substr(0, 19)), seconds);
}

// The form shows the wall time as written in the recorded offset, not this computer's: 00:07Z
// shows 0時07分 and 14:03-05:00 shows 14時03分. Month, day and hour lose their leading zero while
// minutes keep two digits, and a text that reads as no time comes back unchanged.
TEST(ReportTime, TimesInTheJapaneseFormAsTheyWereRecorded)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2026-12-17T14:03:27+09:00", "2026年12月17日 14時03分"},
        {"2027-01-05T09:00:59+09:00", "2027年1月5日 9時00分"},
        {"2026-12-17T00:07:00Z", "2026年12月17日 0時07分"},
        {"2026-12-17T14:03-05:00", "2026年12月17日 14時03分"},
        {"2026-02-30T10:00:00+09:00", "2026-02-30T10:00:00+09:00"},
        {"yesterday", "yesterday"},
        {"", ""},
    };
    for (const auto& [time, shown] : cases)
        EXPECT_EQ(JapaneseDateTime(time), shown) << time;
}

// When both ends share a date it is written once before the start; across midnight both ends carry
// their date; with an empty start only the end is shown.
TEST(ReportTime, APeriodSaysItsDayOnceWhenBothEndsFallOnIt)
{
    const std::pair<std::pair<const char*, const char*>, const char*> cases[] = {
        {{"2026-12-17T13:40:12+09:00", "2026-12-17T14:03:27+09:00"}, "2026年12月17日 13時40分 ～ 14時03分"},
        {{"2026-12-17T23:40:00+09:00", "2026-12-18T00:10:00+09:00"},
         "2026年12月17日 23時40分 ～ 2026年12月18日 0時10分"},
        {{"", "2026-12-17T14:03:27+09:00"}, "2026年12月17日 14時03分"},
    };
    for (const auto& [ends, shown] : cases)
        EXPECT_EQ(JapanesePeriod(ends.first, ends.second), shown) << ends.first;
}

}  // namespace
}  // namespace quivo::report
