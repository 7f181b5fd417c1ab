// Settings files on disk: written in one piece with CR LF line ends, read back line by
// line with CR LF or LF line ends. Files are held exclusively (flock) while open.
#pragma once

#include <string>
#include <string_view>

namespace quivo::settings {

enum class WriteResult { Written, OpenFailed, WriteFailed };

struct WriteOutcome {
    WriteResult result = WriteResult::Written;
    int error = 0;  // errno of the failure
};

/// Creates or empties `path` and writes `text` (line feeds become CR LF) in one piece.
WriteOutcome WriteTextFile(const std::string& path, std::string_view text);

/// Like WriteTextFile, but an existing file is replaced only once the new content is
/// completely on disk: the text goes to a new file beside it, which is then renamed over
/// it, so a failure part way leaves the old file as it was.
WriteOutcome ReplaceTextFile(const std::string& path, std::string_view text);

enum class ReadStatus { Line, End, Error };

/// Reads a text file line by line. Not copyable; closes the file on destruction.
class TextFileReader {
public:
    TextFileReader() = default;
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    /// Opens `path` for reading; false (with error()) when it is missing, unreadable or
    /// held by another program.
    bool Open(const std::string& path);
    /// The next line without its line end (CR LF or LF); a last line without an end counts.
    ReadStatus ReadLine(std::string& line);
    void Close();
    int error() const { return error_; }

private:
    bool Fill();

    int fd_ = -1;
    int error_ = 0;
    bool atEnd_ = false;
    std::string buffer_;
};

/// The system's text for an errno value.
std::string SystemErrorText(int error);

}  // namespace quivo::settings
