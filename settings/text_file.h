// Settings files on disk: written in one piece with CR LF line ends, read back line by
// line with CR LF or LF line ends. Only regular files are opened, never waiting on a
// special file, and each is held exclusively (flock) while open.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quivo::settings {

/// No settings file comes near this size; reading stops past it, so a device or an endless
/// file named by mistake is refused instead of read forever.
inline constexpr std::size_t kSettingsFileLimit = 1 << 20;

enum class WriteResult { Written, OpenFailed, WriteFailed };

struct WriteOutcome {
    WriteResult result = WriteResult::Written;
    int error = 0;  // errno of the failure
};

/// Writes `text` (line feeds become CR LF) to `path`. A new file is made complete beside
/// the target and renamed into place, so a failure part way leaves an old file as it was;
/// the old file's owner and mode are kept. A file with more than one link, one whose
/// folder takes no new file, or one whose owner cannot be given to a new file, is
/// rewritten in place instead. Anything but a regular file is refused (OpenFailed).
WriteOutcome ReplaceTextFile(const std::string& path, std::string_view text);

/// The lines of settings text: CR LF or a lone LF ends a line and is removed; a last line
/// without a line end counts; a CR not followed by LF belongs to its line.
std::vector<std::string> SplitTextLines(std::string_view bytes);

enum class ReadStatus { Line, End, Error };

/// Reads a settings file line by line. Not copyable; closes the file on destruction.
class TextFileReader {
public:
    TextFileReader() = default;
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    /// Opens `path` for reading; false (with error()) when it is missing, unreadable, no
    /// regular file or held by another program.
    bool Open(const std::string& path);
    /// The next line without its line end. Error when the file could not be read, or runs
    /// past kSettingsFileLimit: then no line at all is given.
    ReadStatus ReadLine(std::string& line);
    void Close();
    int error() const { return error_; }

private:
    int fd_ = -1;
    int error_ = 0;
    bool loaded_ = false;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

/// Reads a whole settings file (regular files only, held exclusively, at most
/// kSettingsFileLimit bytes). False with `error`; `opened` tells whether it got as far as
/// opening the file.
bool ReadWholeSettingsFile(const std::string& path, std::string& bytes, int& error, bool& opened);

/// The system's text for an errno value; a file over kSettingsFileLimit (EFBIG) is named as such.
std::string SystemErrorText(int error);

}  // namespace quivo::settings
