// Local files on POSIX: descriptors, flock and fstat.
#include "platform/process/local_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace quivo::platform {

const int kFileTooLarge = EFBIG;
const int kNotRegularFile = EINVAL;
const int kFileExists = EEXIST;

namespace {

int OpenFlags(FileAccess access, FileCreation creation, FileLinks links)
{
    int flags = access == FileAccess::Read ? O_RDONLY : access == FileAccess::Write ? O_WRONLY : O_RDWR;
    if (creation == FileCreation::CreateIfMissing)
        flags |= O_CREAT;
    // O_EXCL follows no link at the name either.
    if (creation == FileCreation::New)
        flags |= O_CREAT | O_EXCL;
    if (links == FileLinks::Refuse)
        flags |= O_NOFOLLOW;
    // Non-blocking, so that a FIFO or a device never holds the caller in open().
    return flags | O_CLOEXEC | O_NONBLOCK;
}

}  // namespace

// Open closes any file held first, so on every failure the object ends with no file open.
int LocalFile::Open(const std::string& path, FileAccess access, FileCreation creation, FileLinks links)
{
    Close();
    const int fd = ::open(path.c_str(), OpenFlags(access, creation, links), 0666);
    if (fd < 0)
        return errno;
    // Stored before the checks, so that the Close() on each failed check releases this descriptor.
    native_ = fd;
    struct stat status {};
    // fstat looks at the descriptor just opened, so the check is about that file even if the name
    // is changed afterwards.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        Close();
        return kNotRegularFile;
    }
    // Readers take a shared flock and writers an exclusive one; LOCK_NB makes a lock held by
    // another open fail at once with EWOULDBLOCK, and the descriptor is closed before that code is
    // returned.
    if (::flock(fd, (access == FileAccess::Read ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
        const int error = errno;
        Close();
        return error;
    }
    return 0;
}

int LocalFile::WriteAll(std::string_view bytes)
{
    // write may take fewer bytes than asked; the view is cut by what was written and the rest goes
    // in the next round, with EINTR simply tried again.
    while (!bytes.empty()) {
        const ssize_t written = ::write(static_cast<int>(native_), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int LocalFile::ReadToEnd(std::size_t limit, std::string& bytes)
{
    bytes.clear();
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(static_cast<int>(native_), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
        bytes.append(chunk, static_cast<std::size_t>(got));
        // Checked after appending, so `bytes` can pass `limit` by up to one chunk: with limit 100
        // and a first read of 150 bytes, all 150 are kept and kFileTooLarge is returned. A file of
        // exactly `limit` bytes returns 0.
        if (bytes.size() > limit)
            return kFileTooLarge;
    }
}

int LocalFile::ReadSome(char* buffer, std::size_t size, std::size_t& got)
{
    for (;;) {
        const ssize_t read = ::read(static_cast<int>(native_), buffer, size);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return errno;
        got = static_cast<std::size_t>(read);
        return 0;
    }
}

int LocalFile::SeekToStart()
{
    return ::lseek(static_cast<int>(native_), 0, SEEK_SET) == 0 ? 0 : errno;
}

int LocalFile::SeekToEnd()
{
    return ::lseek(static_cast<int>(native_), 0, SEEK_END) >= 0 ? 0 : errno;
}

int LocalFile::Empty()
{
    // ftruncate leaves the offset where it was, so the seek is needed for the next write to start
    // at byte 0.
    if (::ftruncate(static_cast<int>(native_), 0) != 0)
        return errno;
    return SeekToStart();
}

int LocalFile::Sync()
{
    return ::fsync(static_cast<int>(native_)) == 0 ? 0 : errno;
}

int LocalFile::Close()
{
    if (native_ == -1)
        return 0;
    // native_ becomes -1 before close runs, so a later Close or the destructor never closes the
    // number again.
    const int result = ::close(static_cast<int>(std::exchange(native_, -1)));
    // On Linux the descriptor is gone even when close reports EINTR; nothing is retried.
    return result == 0 || errno == EINTR ? 0 : errno;
}

}  // namespace quivo::platform
