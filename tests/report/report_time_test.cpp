// Times of the work record.
#include <gtest/gtest.h>

#include <cstdlib>

#include "operations/record_time.h"
#include "report/report_time.h"

namespace quivo::report {
namespace {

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
    ASSERT_EQ(now.size(), 25u) << now;
    const std::optional<std::int64_t> seconds = SecondsOfTime(now);
    ASSERT_TRUE(seconds);
    EXPECT_LE(std::abs(*seconds - static_cast<std::int64_t>(std::time(nullptr))), 5);
    const std::optional<std::int64_t> today = SecondsOfTime(StartOfToday());
    ASSERT_TRUE(today);
    EXPECT_LE(*today, *seconds);
    EXPECT_GT(*today, *seconds - 86400 - 3600);
    // Without an offset the text is this computer's local time.
    EXPECT_EQ(SecondsOfTime(now.substr(0, 19)), seconds);
}

}  // namespace
}  // namespace quivo::report
