// Standard output written so that a failure is seen: a full disk or /dev/full must not
// leave an empty or cut-off reading behind a successful exit status.
#pragma once

#include <string_view>

namespace quivo::cli {

/// Call before anything is opened. A standard descriptor the tool was started without
/// (`quivo-cli read >&-`) is taken by /dev/null, so that the port, the log or a temporary
/// file never gets its number and the reading is never written into one of them.
void HoldStandardDescriptors();

/// Writes all of `text` to standard output, then closes it (a file system may report a
/// failed write only on close). Returns 0, or the errno of the failure (EBADF when there
/// is text and the tool was started without standard output).
int WriteAndCloseStandardOutput(std::string_view text);

}  // namespace quivo::cli
