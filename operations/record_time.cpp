// The time a record carries.
#include "operations/record_time.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace quivo::operations {
namespace {

// The local time's distance from UTC, in seconds east. Taken from the broken-down local and
// UTC times of the same instant, so that summer time is counted as the system counts it;
// the two lie at most a day apart.
long OffsetSeconds(const std::tm& local, const std::tm& utc)
{
    int days = local.tm_yday - utc.tm_yday;
    if (local.tm_year != utc.tm_year)
        days = local.tm_year > utc.tm_year ? 1 : -1;
    return ((days * 24L + local.tm_hour - utc.tm_hour) * 60L + local.tm_min - utc.tm_min) * 60L + local.tm_sec -
           utc.tm_sec;
}

}  // namespace

std::string LocalTimeText(std::chrono::system_clock::time_point at)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    std::tm utc{};
    localtime_r(&seconds, &local);
    gmtime_r(&seconds, &utc);
    const long offset = OffsetSeconds(local, utc);
    const long minutes = std::labs(offset) / 60;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, offset < 0 ? '-' : '+',
                  minutes / 60, minutes % 60);
    return text;
}

}  // namespace quivo::operations
