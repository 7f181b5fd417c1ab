// The CPU time this process has used, over all its threads.
#pragma once

#include <chrono>

namespace quivo::platform {

/// User plus system time of the whole process (both the caller's thread and the port's
/// reader thread count).
std::chrono::microseconds ProcessCpuTime();

}  // namespace quivo::platform
