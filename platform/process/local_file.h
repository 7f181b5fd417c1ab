// Local files held by this process alone: regular files only, never waiting on a special
// file, and always binary, so that the bytes on disk are the bytes in memory on every system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quivo::platform {

// Error codes are the system's own: errno on POSIX, the Win32 error code on Windows. Two of
// them carry a meaning of this program's, so that the caller can name them in its own words.

/// A file holds more bytes than its reader's limit (EFBIG; ERROR_FILE_TOO_LARGE).
extern const int kFileTooLarge;
/// The name is a folder, a device, a FIFO or a pipe, or a link that was not to be followed
/// (EINVAL; ERROR_BAD_FILE_TYPE).
extern const int kNotRegularFile;
/// FileCreation::New found the name taken (EEXIST; ERROR_FILE_EXISTS).
extern const int kFileExists;

enum class FileAccess { Read, Write, ReadWrite };
/// New: only a name nothing holds yet is taken (kFileExists otherwise, a link at the name
/// included), so that a file made under a name others can foresee is never theirs.
enum class FileCreation { Existing, CreateIfMissing, New };
/// Refuse: a link (POSIX) or reparse point (Windows) at the name itself is not opened, so
/// that a link planted under a known name cannot send a write to another file.
enum class FileLinks { Follow, Refuse };

/// One open file. Move-only; closes on destruction. Every call returns 0 or the error code.
///
/// An open for writing holds the file exclusively; an open only for reading shares it with
/// other readers and keeps writers out, so that one file can be checked or written to
/// several units at once. On POSIX by flock (LOCK_EX or LOCK_SH, not waiting), which every
/// open of this program takes; on Windows by the share mode (none, or reading only), which
/// keeps other opens out, ours or another program's, and fails at once
/// (ERROR_SHARING_VIOLATION) instead of waiting.
class LocalFile {
public:
    LocalFile() = default;
    /// Takes over an open descriptor (POSIX) or HANDLE (Windows) made by the platform's own code.
    explicit LocalFile(std::intptr_t native) : native_(native) {}
    ~LocalFile() { Close(); }
    LocalFile(LocalFile&& other) noexcept;
    LocalFile& operator=(LocalFile&& other) noexcept;
    LocalFile(const LocalFile&) = delete;
    LocalFile& operator=(const LocalFile&) = delete;

    /// Opens `path` (UTF-8), refuses anything but a regular file (kNotRegularFile) and holds
    /// it as told above; a file another holder keeps from us is refused at once. A created
    /// file is empty.
    int Open(const std::string& path, FileAccess access, FileCreation creation, FileLinks links);
    bool IsOpen() const { return native_ != -1; }

    /// Writes every byte at the current position.
    int WriteAll(std::string_view bytes);
    /// Reads from the current position to the end into `bytes`; kFileTooLarge as soon as
    /// more than `limit` bytes have come, so an endless file is never read to its end.
    int ReadToEnd(std::size_t limit, std::string& bytes);
    /// Reads at most `size` bytes at the current position into `buffer`; `got` is 0 at the end.
    int ReadSome(char* buffer, std::size_t size, std::size_t& got);
    int SeekToStart();
    int SeekToEnd();
    /// Cuts the file to length 0 and moves to its start.
    int Empty();
    /// Returns once the system has put what was written on the disk.
    int Sync();
    /// Closes now, reporting what the close reports (a delayed write error shows there).
    int Close();

    /// The descriptor (POSIX) or HANDLE (Windows), for the platform's own code.
    std::intptr_t Native() const { return native_; }

private:
    std::intptr_t native_ = -1;  // also INVALID_HANDLE_VALUE on Windows
};

}  // namespace quivo::platform
