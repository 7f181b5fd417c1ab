// The user's record of work: files of lines in the user's state folder, which programs append
// to at the same time, each line whole, and which are read back as their complete lines.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quivo::platform {

// Error codes are the system's own (local_file.h); these two carry a meaning of this service's.

/// Other appends held the record for longer than the caller's limit (EWOULDBLOCK;
/// ERROR_LOCK_VIOLATION).
extern const int kRecordBusy;
/// The record's name is no plain file name, or the line holds a line feed (EINVAL;
/// ERROR_INVALID_PARAMETER).
extern const int kInvalidRecordArgument;

/// How long an append waits for the appends of other programs before it gives up.
inline constexpr std::chrono::milliseconds kRecordLockLimit{2000};
/// The size past which a record file takes no more lines, so that no file grows without end.
inline constexpr std::uint64_t kRecordFileLimit = std::uint64_t{16} << 20;
/// The longest line a reading gives; a longer one is passed over, so that memory stays bounded
/// however the file was written.
inline constexpr std::size_t kRecordLineLimit = std::size_t{1} << 20;

/// What became of an append or a listing.
struct RecordOutcome {
    int error = 0;     ///< 0 when done; else the system's error code
    std::string text;  ///< the system's words for `error` (SystemErrorText); empty when done
    std::string path;  ///< the record file, UTF-8; empty when no state folder could be named
};

struct RecordNames {
    RecordOutcome outcome;
    std::vector<std::string> names;  ///< in no particular order
};

// Where the records lie: the user's state folder, on POSIX "$XDG_STATE_HOME/quivo" when
// XDG_STATE_HOME is an absolute path, else "$HOME/.local/state/quivo" (HOME absolute, or there
// is none); on Windows "%LOCALAPPDATA%\Quivo" when LOCALAPPDATA is an absolute path, else the
// Quivo folder in the user's local application data folder as the shell knows it. Neither the
// state folder nor a record file is ever reached through a link: a symbolic link (POSIX) or a
// reparse point (Windows) in the place of either is refused and left alone, and so is anything
// but a folder there or a regular file. The folders above the state folder may be links.
//
// Any thread of any program may call; every call opens the file anew and holds nothing after
// it returns, so that the threads of one program keep out of each other's way as programs do.

/// Appends `line` and a line feed to the record file `name` (a plain file name, UTF-8) as one
/// whole line, making the state folder (its parents too; mode 0700 on POSIX) and the file (0600)
/// when they are missing. Appends take turns under a lock on the file, taken by every append;
/// one that cannot have it within `lockLimit` gives up with kRecordBusy, so a stuck writer never
/// holds up the caller for longer. A record that ends in a cut line (its writer died or failed
/// part way) has that line ended first, so that this line stays a line of its own. A file that
/// holds `sizeLimit` bytes or more takes no line (kFileTooLarge), so that the caller goes on in
/// a file of another name; appends at once may each put one line past the limit.
RecordOutcome AppendRecordLine(const std::string& name, std::string_view line,
                               std::chrono::milliseconds lockLimit = kRecordLockLimit,
                               std::uint64_t sizeLimit = kRecordFileLimit);

/// Gives `line` each complete line of the record file `name` in file order, without its line
/// feed, as it is read: a piece at a time, so that a file of any size is read in bounded memory.
/// A line longer than kRecordLineLimit is passed over, and so is a last line without its line
/// feed: it may be an append under way. Takes no lock and never waits. No state folder or no
/// file yet is an empty record, not an error; nothing is made.
RecordOutcome ReadRecordLines(const std::string& name, const std::function<void(std::string_view line)>& line);

/// The names of the files in the state folder, for the records kept in several. No state
/// folder yet is none, not an error.
RecordNames ListRecordFiles();

}  // namespace quivo::platform
