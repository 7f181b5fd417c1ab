// Settings files on disk: written in one piece with CR LF line ends, read back line by
// line with CR LF or LF line ends, byte for byte on every system. Only regular files are
// opened, never waiting on a special file; a file being written is held exclusively, one
// only read is shared with other readers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/process/file_replace.h"
#include "platform/process/local_file.h"

namespace quivo::settings {

/// No settings file comes near this size; reading stops past it, so a device or an endless
/// file named by mistake is refused instead of read forever.
inline constexpr std::size_t kSettingsFileLimit = 1 << 20;

/// Writes `text` (line feeds become CR LF) to `path` (UTF-8). A new file is made complete
/// beside the target and moved into place, so a failure part way leaves an old file as it
/// was; the old file's owner and mode (attributes on Windows) are kept, a new file gets the
/// user's umask. A file with more than one link, one whose folder takes no new file, or one
/// whose owner cannot be given to a new file, is rewritten in place instead. Anything but a
/// regular file is refused (OpenFailed), and so is a link at `path` unless `links` follows it
/// (platform::ReplaceFileContent).
platform::ReplaceOutcome ReplaceTextFile(const std::string& path, std::string_view text,
                                         platform::FileLinks links = platform::FileLinks::Follow);

/// Writes `text` (line feeds become CR LF) to a new file `path` (UTF-8), for a name others
/// can foresee: a name anything already holds, a link included, is refused (OpenFailed with
/// platform::kFileExists) and left alone. A file that could not be written whole is removed.
platform::ReplaceOutcome CreateTextFile(const std::string& path, std::string_view text);

/// The lines of settings text: CR LF or a lone LF ends a line and is removed; a last line
/// without a line end counts; a CR not followed by LF belongs to its line.
std::vector<std::string> SplitTextLines(std::string_view bytes);

enum class ReadStatus { Line, End, Error };

/// Reads a settings file line by line. Not copyable; closes the file on destruction.
class TextFileReader {
public:
    TextFileReader() = default;
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    /// Opens `path` for reading; false (with error()) when it is missing, unreadable, no
    /// regular file or being written by another program.
    bool Open(const std::string& path);
    /// The next line without its line end. Error when the file could not be read, or runs
    /// past kSettingsFileLimit: then no line at all is given.
    ReadStatus ReadLine(std::string& line);
    void Close() { file_.Close(); }
    int error() const { return error_; }

private:
    platform::LocalFile file_;
    int error_ = 0;
    bool loaded_ = false;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

/// Reads a whole settings file (regular files only, shared with other readers, at most
/// kSettingsFileLimit bytes). False with `error`; `opened` tells whether it got as far as
/// opening the file.
bool ReadWholeSettingsFile(const std::string& path, std::string& bytes, int& error, bool& opened);

/// The system's text for one of its error codes; a file over kSettingsFileLimit and a name
/// that is no regular file are named as such.
std::string SystemErrorText(int error);

}  // namespace quivo::settings
