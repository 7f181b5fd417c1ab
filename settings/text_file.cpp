// Settings files on disk.
#include "text_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_access.h"
#include "settings_file.h"

namespace quivo::settings {
namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    /// Closes now, reporting what close reports (a delayed write error shows here).
    int Close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// Emptying and rewriting the file itself keeps its links, owner and mode; a failure part
// way leaves it cut short, which is why this is only the fallback.
WriteOutcome RewriteInPlace(int fd, std::string_view disk)
{
    int error = 0;
    if (::ftruncate(fd, 0) != 0 || ::lseek(fd, 0, SEEK_SET) != 0)
        return {WriteResult::WriteFailed, errno};
    if (!WriteAll(fd, disk, error))
        return {WriteResult::WriteFailed, error};
    if (::fsync(fd) != 0)
        return {WriteResult::WriteFailed, errno};
    return {};
}

// A new file beside `target`, complete on disk. -1 with `error` when the folder takes no new file.
int MakeSibling(const std::string& target, std::string& name, int& error)
{
    name = target + ".XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        error = errno;
    return fd;
}

WriteOutcome CompleteAndRename(int fd, const std::string& sibling, const std::string& target, std::string_view disk)
{
    Descriptor file(fd);
    int error = 0;
    bool complete = WriteAll(fd, disk, error);
    if (complete && ::fsync(fd) != 0) {
        error = errno;
        complete = false;
    }
    if (file.Close() != 0 && complete) {
        error = errno;
        complete = false;
    }
    if (complete && ::rename(sibling.c_str(), target.c_str()) != 0) {
        error = errno;
        complete = false;
    }
    if (!complete) {
        ::unlink(sibling.c_str());
        return {WriteResult::WriteFailed, error};
    }
    return {};
}

WriteOutcome WriteNewFile(const std::string& path, std::string_view disk)
{
    std::string sibling;
    int error = 0;
    const int fd = MakeSibling(path, sibling, error);
    if (fd < 0)
        return {WriteResult::OpenFailed, error};
    ::fchmod(fd, 0644);
    return CompleteAndRename(fd, sibling, path, disk);
}

// The old file stays locked until the new one has taken its place, so a program that holds
// it never sees it change under it.
WriteOutcome ReplaceExistingFile(const std::string& path, std::string_view disk)
{
    std::string target = path;
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
        target = resolved;
        std::free(resolved);
    }
    int error = 0;
    Descriptor held(OpenRegularLocked(target.c_str(), O_WRONLY, 0, error));
    struct stat old {};
    if (held.get() < 0)
        return {WriteResult::OpenFailed, error};
    if (::fstat(held.get(), &old) != 0)
        return {WriteResult::OpenFailed, errno};
    if (old.st_nlink > 1)
        return RewriteInPlace(held.get(), disk);

    std::string sibling;
    const int fd = MakeSibling(target, sibling, error);
    if (fd < 0)
        return RewriteInPlace(held.get(), disk);
    struct stat made {};
    const bool sameOwner = ::fstat(fd, &made) == 0 && made.st_uid == old.st_uid && made.st_gid == old.st_gid;
    if (!sameOwner && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        ::close(fd);
        ::unlink(sibling.c_str());
        return RewriteInPlace(held.get(), disk);
    }
    ::fchmod(fd, old.st_mode & 07777);
    return CompleteAndRename(fd, sibling, target, disk);
}

}  // namespace

WriteOutcome ReplaceTextFile(const std::string& path, std::string_view text)
{
    const std::string disk = ToDiskLineEnds(text);
    struct stat existing {};
    if (::stat(path.c_str(), &existing) != 0) {
        if (errno != ENOENT)
            return {WriteResult::OpenFailed, errno};
        return WriteNewFile(path, disk);
    }
    // A device, a FIFO or a folder is never replaced by a settings file, nor opened.
    if (!S_ISREG(existing.st_mode))
        return {WriteResult::OpenFailed, EINVAL};
    return ReplaceExistingFile(path, disk);
}

std::vector<std::string> SplitTextLines(std::string_view bytes)
{
    std::vector<std::string> lines;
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

TextFileReader::~TextFileReader()
{
    Close();
}

bool TextFileReader::Open(const std::string& path)
{
    Close();
    error_ = 0;
    loaded_ = false;
    lines_.clear();
    next_ = 0;
    fd_ = OpenRegularLocked(path.c_str(), O_RDONLY, 0, error_);
    return fd_ >= 0;
}

ReadStatus TextFileReader::ReadLine(std::string& line)
{
    if (fd_ < 0)
        return ReadStatus::End;
    if (!loaded_) {
        std::string bytes;
        if (!ReadToEnd(fd_, kSettingsFileLimit, bytes, error_))
            return ReadStatus::Error;
        lines_ = SplitTextLines(bytes);
        loaded_ = true;
    }
    if (next_ == lines_.size())
        return ReadStatus::End;
    line = std::move(lines_[next_++]);
    return ReadStatus::Line;
}

void TextFileReader::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool ReadWholeSettingsFile(const std::string& path, std::string& bytes, int& error, bool& opened)
{
    opened = false;
    Descriptor file(OpenRegularLocked(path.c_str(), O_RDONLY, 0, error));
    if (file.get() < 0)
        return false;
    opened = true;
    return ReadToEnd(file.get(), kSettingsFileLimit, bytes, error);
}

std::string SystemErrorText(int error)
{
    if (error == EFBIG)
        return "ファイルが大きすぎます(1 MiB まで)";
    // What OpenRegularLocked says of a FIFO, a device or a folder.
    if (error == EINVAL)
        return "通常のファイルではありません";
    return std::strerror(error);
}

}  // namespace quivo::settings
