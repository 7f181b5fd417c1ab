// The steps of the state folder's files that differ by system, for the shared parts in
// record_file.cpp (the work record) and state_file.cpp (files held whole); and the naming of a
// file there, which both share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process/local_file.h"
#include "platform/process/record_file.h"

namespace quivo::platform::record_steps {

/// What separates a folder from the name of a file in it.
extern const char kFolderSeparator;

/// The state folder into `folder` and the path of its file `name` into `path`: 0, or the error
/// of a name that is no plain file name or of a state folder that cannot be named.
int PlaceOf(const std::string& name, std::string& folder, std::string& path);

/// The outcome of `error` at `path`, with the system's words for it.
RecordOutcome OutcomeOf(int error, std::string path);

/// The user's state folder (record_file.h), UTF-8, into `folder`; 0, or the error code when the
/// environment and the system name none.
int StateFolder(std::string& folder);

enum class RecordUse { Append, Read };

/// Opens the file `name` in `folder`, following a link at neither, into `record`. Append: makes
/// the folder and its parents, and the file, when missing; opens the file for appending and for
/// reading its last byte. Read: opens it for reading, shared with appends; 0 with `record` left
/// closed when there is no folder or no file yet. kNotRegularFile for anything but a regular file.
int OpenRecord(const std::string& folder, const std::string& name, RecordUse use, LocalFile& record);

/// One try for the append lock, not waiting: 0 when it is held now, kRecordBusy when another
/// append holds it, or the error code.
int TryLockRecord(LocalFile& record);
/// Lets the append lock go.
void UnlockRecord(LocalFile& record);

/// The file's size, and whether it ends with a line feed, an empty file counted as one that
/// does; 0 or the error.
int RecordEnd(LocalFile& record, std::uint64_t& size, bool& endsWithLineFeed);

/// Makes the file `name` in `folder` (and the folder and its parents when missing) with `bytes`
/// as its content, only while nothing has that name (kFileExists): written and put on the disk
/// under a name of its own, then given `name` in one step that fails when the name is taken.
int PlaceNewFile(const std::string& folder, const std::string& name, std::string_view bytes);

/// Removes the regular file `name` from `folder`, following a link at neither: kNotRegularFile
/// for anything else there, kNoSuchStateFile when nothing is.
int RemoveFile(const std::string& folder, const std::string& name);

/// The names of the entries of `folder` but "." and "..", UTF-8, opened without following a
/// link at it, into `names`; 0 with none when there is no folder yet.
int ListFolder(const std::string& folder, std::vector<std::string>& names);

}  // namespace quivo::platform::record_steps
