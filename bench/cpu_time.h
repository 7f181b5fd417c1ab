// The CPU time this process has used, over all its threads.
#pragma once

#include <sys/resource.h>

#include <chrono>

namespace quivo::bench {

/// User plus system time of the whole process (both the caller's thread and the port's
/// reader thread count).
inline std::chrono::microseconds ProcessCpuTime() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec;
    const auto micros = usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    return std::chrono::seconds{seconds} + std::chrono::microseconds{micros};
}

}  // namespace quivo::bench
