// The check that a backup the user names is not the very file being written.
#pragma once

#include <string>

namespace quivo::cli {

/// True when both names (UTF-8) lead to one existing file, by whatever names or links: the
/// same device and inode, or volume and file id on Windows.
bool SameFile(const std::string& first, const std::string& second);

}  // namespace quivo::cli
