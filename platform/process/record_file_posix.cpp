// The state folder's files on POSIX: the XDG state folder, each file opened relative to a
// descriptor of that folder, O_APPEND and flock for the work record's appends, and a hard link
// that places a file held whole only while its name is free.
#include "platform/process/record_file.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <optional>

#include "platform/process/program_environment.h"
#include "platform/process/record_file_steps.h"
#include "platform/process/state_file.h"
#include "platform/serial/unique_fd_posix.h"

namespace quivo::platform {

const int kRecordBusy = EWOULDBLOCK;
const int kInvalidRecordArgument = EINVAL;
const int kNoSuchStateFile = ENOENT;

namespace record_steps {
namespace {

int Descriptor(const LocalFile& file)
{
    return static_cast<int>(file.Native());
}

// The value of a variable that names a folder, without slashes at its end; a relative one
// counts as not set, as the XDG rules say.
std::optional<std::string> AbsoluteFolder(const char* variable)
{
    std::optional<std::string> value = EnvironmentValue(variable);
    if (!value || !value->starts_with('/'))
        return std::nullopt;
    while (value->ends_with('/'))
        value->pop_back();
    return value;
}

int MakeFolderForTheUser(const std::string& path)
{
    return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

// Makes `path` and its missing parents. Whatever already has a name there, a link too, counts
// as made: the state folder itself is checked when it is opened.
int MakeFolders(const std::string& path)
{
    const int error = MakeFolderForTheUser(path);
    if (error != ENOENT)
        return error;
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0)
        return error;
    if (const int parentError = MakeFolders(path.substr(0, slash)))
        return parentError;
    return MakeFolderForTheUser(path);
}

int OpenFlags(RecordUse use)
{
    // O_RDWR for the last byte of a cut line. Non-blocking, so that a FIFO in the file's place
    // never holds the caller in open().
    const int access = use == RecordUse::Append ? O_RDWR | O_APPEND | O_CREAT : O_RDONLY;
    return access | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
}

// The state folder, held as a descriptor that no link in its place leads through.
int HoldFolder(const std::string& folder, UniqueFd& held)
{
    held = UniqueFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    return held.Valid() ? 0 : errno;
}

// A name for a file of this thread alone while it is written: the process id and a count, so
// that neither another program nor another thread of this one takes it at the same time.
std::string WholeFileName(const std::string& name)
{
    static std::atomic<unsigned> count{0};
    return "." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(count++) + ".new";
}

// A new file of this thread alone in the held folder, for `bytes` to be written whole before
// it gets its name. A file of that name left by a process that died with this one's id is
// removed once.
int MakeWholeFile(int folder, const std::string& name, std::string_view bytes)
{
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::openat(folder, name.c_str(), kFlags, 0600);
    if (fd < 0 && errno == EEXIST && ::unlinkat(folder, name.c_str(), 0) == 0)
        fd = ::openat(folder, name.c_str(), kFlags, 0600);
    if (fd < 0)
        return errno;
    LocalFile file(fd);
    if (const int error = file.WriteAll(bytes))
        return error;
    if (const int error = file.Sync())
        return error;
    return file.Close();
}

// Nothing there yet is an empty record to a reader.
int OpenError(int error, RecordUse use)
{
    return use == RecordUse::Read && error == ENOENT ? 0 : error;
}

}  // namespace

const char kFolderSeparator = '/';

int StateFolder(std::string& folder)
{
    if (const std::optional<std::string> state = AbsoluteFolder("XDG_STATE_HOME")) {
        folder = *state + "/quivo";
        return 0;
    }
    if (const std::optional<std::string> home = AbsoluteFolder("HOME")) {
        folder = *home + "/.local/state/quivo";
        return 0;
    }
    return ENOENT;
}

int OpenRecord(const std::string& folder, const std::string& name, RecordUse use, LocalFile& record)
{
    if (use == RecordUse::Append) {
        if (const int error = MakeFolders(folder))
            return error;
    }
    // The file is opened in the folder held here, not by its path, so that a link put in the
    // folder's place after this check leads nowhere.
    const int held = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (held < 0)
        return OpenError(errno, use);
    const int fd = ::openat(held, name.c_str(), OpenFlags(use), 0600);
    const int openError = errno;
    ::close(held);
    if (fd < 0)
        return OpenError(openError, use);
    record = LocalFile(fd);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return errno;
    return S_ISREG(status.st_mode) ? 0 : kNotRegularFile;
}

int TryLockRecord(LocalFile& record)
{
    if (::flock(Descriptor(record), LOCK_EX | LOCK_NB) == 0)
        return 0;
    // An interrupted try is one more try.
    return errno == EINTR ? kRecordBusy : errno;
}

void UnlockRecord(LocalFile& record)
{
    ::flock(Descriptor(record), LOCK_UN);
}

int RecordEnd(LocalFile& record, std::uint64_t& size, bool& endsWithLineFeed)
{
    struct stat status {};
    if (::fstat(Descriptor(record), &status) != 0)
        return errno;
    char last = '\n';
    if (status.st_size > 0 && ::pread(Descriptor(record), &last, 1, status.st_size - 1) < 0)
        return errno;
    size = static_cast<std::uint64_t>(status.st_size);
    endsWithLineFeed = last == '\n';
    return 0;
}

int PlaceNewFile(const std::string& folder, const std::string& name, std::string_view bytes)
{
    if (const int error = MakeFolders(folder))
        return error;
    UniqueFd held;
    if (const int error = HoldFolder(folder, held))
        return error;
    const std::string whole = WholeFileName(name);
    int error = MakeWholeFile(held.Get(), whole, bytes);
    // link() never replaces what has the name, a link there included: EEXIST is kFileExists.
    if (error == 0 && ::linkat(held.Get(), whole.c_str(), held.Get(), name.c_str(), 0) != 0)
        error = errno;
    ::unlinkat(held.Get(), whole.c_str(), 0);
    return error;
}

int RemoveFile(const std::string& folder, const std::string& name)
{
    UniqueFd held;
    if (const int error = HoldFolder(folder, held))
        return error;
    struct stat status {};
    if (::fstatat(held.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    if (!S_ISREG(status.st_mode))
        return kNotRegularFile;
    return ::unlinkat(held.Get(), name.c_str(), 0) == 0 ? 0 : errno;
}

int ListFolder(const std::string& folder, std::vector<std::string>& names)
{
    const int held = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (held < 0)
        return OpenError(errno, RecordUse::Read);
    DIR* listing = ::fdopendir(held);
    if (listing == nullptr) {
        const int error = errno;
        ::close(held);
        return error;
    }
    errno = 0;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    const int error = errno;
    ::closedir(listing);
    return error;
}

}  // namespace record_steps
}  // namespace quivo::platform
