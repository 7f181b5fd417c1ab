// Peak resident memory as the peak working set.
#include <windows.h>

#include <psapi.h>

#include "bench/peak_memory.h"

namespace quivo::bench {

std::size_t PeakResidentBytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters))
        return 0;
    return counters.PeakWorkingSetSize;
}

}  // namespace quivo::bench
