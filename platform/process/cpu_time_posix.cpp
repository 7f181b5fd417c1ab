// Process CPU time from getrusage.
#include "platform/process/cpu_time.h"

#include <sys/resource.h>

namespace quivo::platform {

std::chrono::microseconds ProcessCpuTime()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec;
    const auto micros = usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    return std::chrono::seconds{seconds} + std::chrono::microseconds{micros};
}

}  // namespace quivo::platform
