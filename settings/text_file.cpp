// Settings files on disk.
#include "settings/text_file.h"

#include <filesystem>

#include "platform/process/file_replace_steps.h"
#include "platform/system_text/system_texts.h"
#include "settings/settings_line.h"

namespace quivo::settings {

using platform::FileAccess;
using platform::FileCreation;
using platform::FileLinks;

platform::ReplaceOutcome ReplaceTextFile(const std::string& path, std::string_view text, FileLinks links)
{
    // Line feeds become CR LF before the content goes to ReplaceFileContent.
    return platform::ReplaceFileContent(path, ToDiskLineEnds(text), links);
}

platform::ReplaceOutcome CreateTextFile(const std::string& path, std::string_view text)
{
    platform::LocalFile file;
    // If opening fails, nothing is removed, so whatever already exists at `path` is left as it
    // was.
    if (const int error = file.Open(path, FileAccess::Write, FileCreation::New, FileLinks::Refuse))
        return {platform::ReplaceResult::OpenFailed, error};
    const int error = platform::CompleteNewFile(file, ToDiskLineEnds(text));
    if (error == 0)
        return {};
    std::error_code ignored;
    // A failed write removes the new file. Any error from the removal is ignored so that the write
    // error is the one returned; the path's bytes are taken as UTF-8.
    std::filesystem::remove(std::filesystem::path(std::u8string(path.begin(), path.end())), ignored);
    return {platform::ReplaceResult::WriteFailed, error};
}

std::vector<std::string> SplitTextLines(std::string_view bytes)
{
    std::vector<std::string> lines;
    // "a\r\nb" gives "a" and "b". A last line without a line feed is kept, a final line feed adds
    // no empty line, and a CR is stripped only when it comes right before a line feed.
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (end == std::string_view::npos) {
            bytes = {};
        } else {
            bytes.remove_prefix(end + 1);
            if (line.ends_with('\r'))
                line.remove_suffix(1);
        }
        lines.emplace_back(line);
    }
    return lines;
}

bool TextFileReader::Open(const std::string& path)
{
    // This resets the state so a reader can be reopened. The file itself is read on the first
    // ReadLine, not here.
    loaded_ = false;
    lines_.clear();
    next_ = 0;
    error_ = file_.Open(path, FileAccess::Read, FileCreation::Existing, FileLinks::Follow);
    return error_ == 0;
}

ReadStatus TextFileReader::ReadLine(std::string& line)
{
    // A reader that was never opened, or whose open failed, reports End rather than Error.
    if (!file_.IsOpen())
        return ReadStatus::End;
    if (!loaded_) {
        std::string bytes;
        // The whole file, up to kSettingsFileLimit, is read once. The error stays in error_ for
        // the caller.
        error_ = file_.ReadToEnd(kSettingsFileLimit, bytes);
        if (error_ != 0)
            return ReadStatus::Error;
        lines_ = SplitTextLines(bytes);
        loaded_ = true;
    }
    if (next_ == lines_.size())
        return ReadStatus::End;
    // Each line is moved out, so each one is handed back once only.
    line = std::move(lines_[next_++]);
    return ReadStatus::Line;
}

bool ReadWholeSettingsFile(const std::string& path, std::string& bytes, int& error, bool& opened)
{
    platform::LocalFile file;
    error = file.Open(path, FileAccess::Read, FileCreation::Existing, FileLinks::Follow);
    // `opened` lets the caller tell a failure to open from a failure to read.
    opened = error == 0;
    if (opened)
        error = file.ReadToEnd(kSettingsFileLimit, bytes);
    return error == 0;
}

std::string SystemErrorText(int error)
{
    // kFileTooLarge is the error ReadToEnd gives past the limit; other codes fall through to the
    // platform's text.
    if (error == platform::kFileTooLarge)
        return "ファイルが大きすぎます(1 MiB まで)";
    // What opening says of a FIFO, a device or a folder.
    if (error == platform::kNotRegularFile)
        return "通常のファイルではありません";
    return platform::SystemErrorText(error);
}

}  // namespace quivo::settings
