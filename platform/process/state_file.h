// Small files of the user's state folder, beside the work record, held whole: put in place only
// while their name is free, read, and removed; for a state that several programs share, such
// as the open job.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/process/record_file.h"

namespace quivo::platform {

// The state folder and its rules are the work record's (record_file.h): never reached through
// a link, made for the user alone (0700), its files too (0600; on Windows the folder's own
// access, which is the user's). A symbolic link or reparse point at a file's name is refused
// and left alone, and so is anything but a regular file. Any thread of any program may call.

/// Nothing has the name (ENOENT; ERROR_FILE_NOT_FOUND).
extern const int kNoSuchStateFile;

/// Makes the file `name` (a plain file name, UTF-8) in the state folder with `bytes` as its
/// whole content, only while nothing has that name: kFileExists otherwise, a link at the name
/// too, and what is there is left alone. The file is written and put on the disk under a name
/// of its own first and then given `name` in one step, so that a reader never sees it part
/// way and of two programs placing it at once one only succeeds.
RecordOutcome PlaceStateFile(const std::string& name, std::string_view bytes);

struct StateFileContent {
    RecordOutcome outcome;  // its path is the file's
    bool present = false;   // false when neither the folder nor the file is there (no error)
    std::string bytes;
};

/// The whole content of the state folder's file `name`; kFileTooLarge past `limit` bytes.
StateFileContent ReadStateFile(const std::string& name, std::size_t limit);

/// Removes the state folder's file `name`; kNoSuchStateFile when nothing has that name.
RecordOutcome RemoveStateFile(const std::string& name);

}  // namespace quivo::platform
