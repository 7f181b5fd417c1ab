// The file calls the settings files share: opening only regular files, without waiting on
// a special file and held exclusively, and complete reads and writes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace quivo::settings {

/// Opens `path` with `flags` (plus close-on-exec and non-blocking, so that a FIFO or a
/// device never holds the caller), refuses anything but a regular file (EINVAL), and takes
/// it for this descriptor alone (flock, not waiting). The descriptor, or -1 with `error`.
int OpenRegularLocked(const char* path, int flags, mode_t mode, int& error);

/// Writes every byte; false with `error` when the system refuses one.
bool WriteAll(int fd, std::string_view bytes, int& error);

/// Reads from the descriptor's position to the end of the file into `bytes`; false with
/// `error` on a read error, or EFBIG when the file holds more than `limit` bytes.
bool ReadToEnd(int fd, std::size_t limit, std::string& bytes, int& error);

}  // namespace quivo::settings
