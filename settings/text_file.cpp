// Settings files on disk.
#include "text_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings_file.h"

namespace quivo::settings {
namespace {

bool WriteAll(int fd, std::string_view bytes, int& error)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Opens with an exclusive lock, as a file held by another program must not be shared.
int OpenLocked(const char* path, int flags, mode_t mode, int& error)
{
    const int fd = ::open(path, flags | O_CLOEXEC, mode);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = errno;
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

WriteOutcome WriteTextFile(const std::string& path, std::string_view text)
{
    int error = 0;
    // Truncate only after the lock is ours, so a file held elsewhere is left untouched.
    const int fd = OpenLocked(path.c_str(), O_WRONLY | O_CREAT, 0666, error);
    if (fd < 0)
        return {WriteResult::OpenFailed, error};
    if (::ftruncate(fd, 0) != 0 || !WriteAll(fd, ToDiskLineEnds(text), error)) {
        if (error == 0)
            error = errno;
        ::close(fd);
        return {WriteResult::WriteFailed, error};
    }
    if (::close(fd) != 0)
        return {WriteResult::WriteFailed, errno};
    return {};
}

WriteOutcome ReplaceTextFile(const std::string& path, std::string_view text)
{
    // An existing file is replaced where it really lies (a link keeps pointing at it), and
    // only if it could be opened for writing and is not held by another program; the lock
    // is kept until the new file has taken its place.
    std::string target = path;
    int held = -1;
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
        int error = 0;
        held = OpenLocked(target.c_str(), O_WRONLY, 0, error);
        if (held < 0)
            return {WriteResult::OpenFailed, error};
    }

    std::string temporary = target + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (held >= 0)
            ::close(held);
        return {WriteResult::OpenFailed, error};
    }
    ::fchmod(fd, held >= 0 ? (existing.st_mode & 07777) : 0644);

    int error = 0;
    bool complete = WriteAll(fd, ToDiskLineEnds(text), error);
    if (complete && ::fsync(fd) != 0) {
        error = errno;
        complete = false;
    }
    if (::close(fd) != 0 && complete) {
        error = errno;
        complete = false;
    }
    if (complete && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
        complete = false;
    }
    if (!complete)
        ::unlink(temporary.c_str());
    if (held >= 0)
        ::close(held);
    if (!complete)
        return {WriteResult::WriteFailed, error};
    return {};
}

TextFileReader::~TextFileReader()
{
    Close();
}

bool TextFileReader::Open(const std::string& path)
{
    Close();
    error_ = 0;
    atEnd_ = false;
    buffer_.clear();
    fd_ = OpenLocked(path.c_str(), O_RDONLY, 0, error_);
    return fd_ >= 0;
}

bool TextFileReader::Fill()
{
    char chunk[4096];
    for (;;) {
        const ssize_t got = ::read(fd_, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error_ = errno;
            return false;
        }
        if (got == 0)
            atEnd_ = true;
        buffer_.append(chunk, static_cast<std::size_t>(got));
        return true;
    }
}

ReadStatus TextFileReader::ReadLine(std::string& line)
{
    if (fd_ < 0)
        return ReadStatus::End;
    std::size_t end;
    while ((end = buffer_.find('\n')) == std::string::npos && !atEnd_) {
        if (!Fill())
            return ReadStatus::Error;
    }
    const bool endedByLineFeed = end != std::string::npos;
    if (!endedByLineFeed) {
        if (buffer_.empty())
            return ReadStatus::End;
        end = buffer_.size();
    }
    line.assign(buffer_, 0, end);
    buffer_.erase(0, end + 1);
    // CR LF ends a line like a lone LF; a CR without a following LF is part of the line.
    if (endedByLineFeed && !line.empty() && line.back() == '\r')
        line.pop_back();
    return ReadStatus::Line;
}

void TextFileReader::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

std::string SystemErrorText(int error)
{
    return std::strerror(error);
}

}  // namespace quivo::settings
