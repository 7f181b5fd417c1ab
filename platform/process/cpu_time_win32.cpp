// Process CPU time from GetProcessTimes.
#include "platform/process/cpu_time.h"

#include <windows.h>

namespace quivo::platform {
namespace {

// FILETIME durations count 100-nanosecond ticks.
std::chrono::microseconds Ticks(const FILETIME& time)
{
    const ULONGLONG ticks = (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return std::chrono::microseconds{static_cast<long long>(ticks / 10)};
}

}  // namespace

std::chrono::microseconds ProcessCpuTime()
{
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user))
        return {};
    return Ticks(kernel) + Ticks(user);
}

}  // namespace quivo::platform
