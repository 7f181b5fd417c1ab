// The most memory this process has held resident so far.
#pragma once

#include <cstddef>

namespace quivo::bench {

/// Peak resident memory in bytes (POSIX: getrusage's maximum resident set; Windows: the
/// peak working set).
std::size_t PeakResidentBytes();

}  // namespace quivo::bench
