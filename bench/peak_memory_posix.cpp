// Peak resident memory from getrusage (Linux counts it in kilobytes).
#include <sys/resource.h>

#include "bench/peak_memory.h"

namespace quivo::bench {

std::size_t PeakResidentBytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

}  // namespace quivo::bench
