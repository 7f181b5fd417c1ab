// The temporary files "~download.txt" and "~upload.txt", held by one operation for its
// whole round trip, so that two runs in one folder never read each other's file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/process/local_file.h"

namespace quivo::settings {

/// One temporary settings file in the current directory. Open takes it for this run alone
/// until the object goes; Write and ReadBack use that one open file, never the name again.
class WorkingFile {
public:
    WorkingFile() = default;
    WorkingFile(const WorkingFile&) = delete;
    WorkingFile& operator=(const WorkingFile&) = delete;

    /// Opens or creates `name` for reading and writing without following a link and
    /// without waiting on a special file, and takes it exclusively. False when it is no
    /// regular file, cannot be opened, or another run holds it. Its content stays as it is.
    bool Open(const char* name);
    /// Replaces the whole content with `text`, line feeds written as CR LF.
    bool Write(std::string_view text);
    /// Reads the content back through the same open file. True, with its lines (line ends
    /// removed), only when it is exactly what Write put there: anything else is no file of
    /// this run and must not be used.
    bool ReadBack(std::vector<std::string>& lines);

private:
    platform::LocalFile file_;
    std::string written_;
};

}  // namespace quivo::settings
