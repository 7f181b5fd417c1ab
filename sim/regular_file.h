// Files the simulator is named on its command line must be plain files: opening a FIFO
// blocks until another process opens its other end, and a device or a folder is no file
// whose content the simulator could keep or read.
#pragma once

#include <string>

namespace quivo::sim {

/// Empty when `path` (UTF-8) names a regular file or nothing yet; otherwise what it names
/// instead ("a FIFO"), found without opening it.
std::string NotARegularFile(const std::string& path);

}  // namespace quivo::sim
