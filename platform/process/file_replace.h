// Putting new content in place of a file's old content, so that a failure part way never
// leaves the old file cut short.
#pragma once

#include <string>
#include <string_view>

#include "platform/process/local_file.h"

namespace quivo::platform {

enum class ReplaceResult { Written, OpenFailed, WriteFailed };

struct ReplaceOutcome {
    ReplaceResult result = ReplaceResult::Written;
    int error = 0;  // the system's error code (local_file.h) of the failure
};

/// Makes `bytes` the whole content of the file `path` (UTF-8). A new file is made complete
/// beside the target, put on the disk, and moved into place over the old one, so a failure
/// part way leaves an old file as it was. A link at `path` is followed to the file it names
/// (FileLinks::Follow), or refused (OpenFailed with kNotRegularFile) and left alone
/// (FileLinks::Refuse), so that a link planted under a name the user gave sends nothing
/// elsewhere. A file new under its name gets the mode of any new file (the user's umask on
/// POSIX), one that replaces an old file the old one's. Where a
/// new file cannot take the old one's place without losing something (a file with more than
/// one name, a folder that takes no new file, an owner that cannot be kept, a move the
/// system refuses) the old file is rewritten in place instead. Anything but a regular file,
/// and a file another holder has, is refused (OpenFailed) and left alone.
ReplaceOutcome ReplaceFileContent(const std::string& path, std::string_view bytes, FileLinks links);

}  // namespace quivo::platform
