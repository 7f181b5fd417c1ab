// The work record on POSIX: the XDG state folder, the file opened relative to a descriptor of
// that folder with O_APPEND, and flock for the append lock.
#include "platform/process/record_file.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "platform/process/program_environment.h"
#include "platform/process/record_file_steps.h"

namespace quivo::platform {

const int kRecordBusy = EWOULDBLOCK;
const int kInvalidRecordArgument = EINVAL;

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
