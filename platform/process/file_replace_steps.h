// The steps of a replace that are the same on every system, done through a LocalFile.
#pragma once

#include <string_view>

#include "platform/process/file_replace.h"
#include "platform/process/local_file.h"

namespace quivo::platform {

/// Writes `bytes` into the new file, puts them on the disk and closes it; 0 or the error.
int CompleteNewFile(LocalFile& file, std::string_view bytes);

/// Empties the held old file and writes `bytes` into it. This keeps its other names, owner
/// and permissions, but a failure part way leaves it cut short: only the fallback.
ReplaceOutcome RewriteInPlace(LocalFile& held, std::string_view bytes);

}  // namespace quivo::platform
