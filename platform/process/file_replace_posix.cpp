// Replacing a file on POSIX: a sibling from mkostemp, given the old file's owner and mode,
// renamed over the old file.
#include "platform/process/file_replace.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <random>

#include "platform/process/file_replace_steps.h"

namespace quivo::platform {
namespace {

int Descriptor(const LocalFile& file)
{
    return static_cast<int>(file.Native());
}

// A new file beside `target` under a name nobody holds, made as any new file is: mode 0666
// less the user's umask (mkostemp's 0600 could only be widened by a mode that overrides the
// umask, which no thread-safe call tells). Not open with `error` when the folder takes no
// new file.
LocalFile MakeSibling(const std::string& target, std::string& name, int& error)
{
    static std::atomic<unsigned> made{0};
    std::random_device random;
    error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%06x", (random() + made++) & 0xFFFFFFu);
        name = target + suffix;
        const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0)
            return LocalFile(fd);
        error = errno;
    }
    return LocalFile();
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
    return CompleteAndRename(file, sibling, path, bytes);
}

// The old file stays locked until the new one has taken its place, so a program that holds
// it never sees it change under it.
ReplaceOutcome ReplaceExistingFile(const std::string& path, std::string_view bytes, FileLinks links)
{
    std::string target = path;
    if (links == FileLinks::Follow) {
        if (char* resolved = ::realpath(path.c_str(), nullptr)) {
            target = resolved;
            std::free(resolved);
        }
    }
    // Refused, a link put at the name after the check below fails the open (O_NOFOLLOW).
    LocalFile held;
    if (const int error = held.Open(target, FileAccess::Write, FileCreation::Existing, links))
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

ReplaceOutcome ReplaceFileContent(const std::string& path, std::string_view bytes, FileLinks links)
{
    // A link refused is looked at itself; a rename puts the new file in the place of a link
    // planted after this, never into the file it names.
    struct stat existing {};
    const int looked = links == FileLinks::Follow ? ::stat(path.c_str(), &existing) : ::lstat(path.c_str(), &existing);
    if (looked != 0) {
        if (errno != ENOENT)
            return {ReplaceResult::OpenFailed, errno};
        return WriteNewFile(path, bytes);
    }
    // A device, a FIFO or a folder is never replaced by a file, nor opened.
    if (!S_ISREG(existing.st_mode))
        return {ReplaceResult::OpenFailed, kNotRegularFile};
    return ReplaceExistingFile(path, bytes, links);
}

}  // namespace quivo::platform
