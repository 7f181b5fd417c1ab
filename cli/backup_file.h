// The write's backup of the unit's settings: a new file under a dated name in the current
// folder, made so that nothing planted under that name can take it; and the check that a
// backup the user names is not the very file being written.
#pragma once

#include <string>
#include <string_view>

#include "settings/text_file.h"

namespace quivo::cli {

struct SavedBackup {
    std::string path;                // the name the backup went under (the last one tried on failure)
    settings::WriteOutcome outcome;  // Written, or why not
};

/// Saves `text` as a new file "quivo-backup-DATE-TIME.csv", or "quivo-backup-DATE-TIME-2.csv"
/// and on while a name is taken (by a file, a link or anything else, which is left alone).
SavedBackup SaveDatedBackup(std::string_view text);

/// True when both names (UTF-8) lead to one existing file, by whatever names or links: the
/// same device and inode, or volume and file id on Windows.
bool SameFile(const std::string& first, const std::string& second);

}  // namespace quivo::cli
