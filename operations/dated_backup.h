// The unit's settings kept before a write: a new file under a dated name in the current
// folder, made so that nothing planted under that name can take it.
#pragma once

#include <string>
#include <string_view>

#include "settings/text_file.h"

namespace quivo::operations {

struct SavedBackup {
    std::string path;                // the name the backup went under (the last one tried on failure)
    platform::ReplaceOutcome outcome;  // Written, or why not
};

/// Saves `text` as a new file "quivo-backup-DATE-TIME.csv", or "quivo-backup-DATE-TIME-2.csv"
/// and on while a name is taken (by a file, a link or anything else, which is left alone).
SavedBackup SaveDatedBackup(std::string_view text);

}  // namespace quivo::operations
