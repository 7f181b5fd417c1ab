// Replacing a file on POSIX: a sibling from mkostemp, given the old file's owner and mode,
// renamed over the old file.
#include "platform/process/file_replace.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/process/file_replace_steps.h"

namespace quivo::platform {
namespace {

int Descriptor(const LocalFile& file)
{
    return static_cast<int>(file.Native());
}

// A new file beside `target`. Not open with `error` when the folder takes no new file.
LocalFile MakeSibling(const std::string& target, std::string& name, int& error)
{
    name = target + ".XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        error = errno;
    return LocalFile(fd);
}

ReplaceOutcome CompleteAndRename(LocalFile& file, const std::string& sibling, const std::string& target,
                                 std::string_view bytes)
{
    int error = CompleteNewFile(file, bytes);
    if (error == 0 && ::rename(sibling.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(sibling.c_str());
        return {ReplaceResult::WriteFailed, error};
    }
    return {};
}

ReplaceOutcome WriteNewFile(const std::string& path, std::string_view bytes)
{
    std::string sibling;
    int error = 0;
    LocalFile file = MakeSibling(path, sibling, error);
    if (!file.IsOpen())
        return {ReplaceResult::OpenFailed, error};
    ::fchmod(Descriptor(file), 0644);
    return CompleteAndRename(file, sibling, path, bytes);
}

// The old file stays locked until the new one has taken its place, so a program that holds
// it never sees it change under it.
ReplaceOutcome ReplaceExistingFile(const std::string& path, std::string_view bytes)
{
    std::string target = path;
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
        target = resolved;
        std::free(resolved);
    }
    LocalFile held;
    if (const int error = held.Open(target, FileAccess::Write, FileCreation::Existing, FileLinks::Follow))
        return {ReplaceResult::OpenFailed, error};
    struct stat old {};
    if (::fstat(Descriptor(held), &old) != 0)
        return {ReplaceResult::OpenFailed, errno};
    if (old.st_nlink > 1)
        return RewriteInPlace(held, bytes);

    std::string sibling;
    int error = 0;
    LocalFile file = MakeSibling(target, sibling, error);
    if (!file.IsOpen())
        return RewriteInPlace(held, bytes);
    struct stat made {};
    const bool sameOwner =
        ::fstat(Descriptor(file), &made) == 0 && made.st_uid == old.st_uid && made.st_gid == old.st_gid;
    if (!sameOwner && ::fchown(Descriptor(file), old.st_uid, old.st_gid) != 0) {
        file.Close();
        ::unlink(sibling.c_str());
        return RewriteInPlace(held, bytes);
    }
    ::fchmod(Descriptor(file), old.st_mode & 07777);
    return CompleteAndRename(file, sibling, target, bytes);
}

}  // namespace

ReplaceOutcome ReplaceFileContent(const std::string& path, std::string_view bytes)
{
    struct stat existing {};
    if (::stat(path.c_str(), &existing) != 0) {
        if (errno != ENOENT)
            return {ReplaceResult::OpenFailed, errno};
        return WriteNewFile(path, bytes);
    }
    // A device, a FIFO or a folder is never replaced by a file, nor opened.
    if (!S_ISREG(existing.st_mode))
        return {ReplaceResult::OpenFailed, kNotRegularFile};
    return ReplaceExistingFile(path, bytes);
}

}  // namespace quivo::platform
