// Local files on Windows: HANDLEs (which have no text mode), shared only among readers.
#include "platform/process/local_file.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/system_text/wide_text_win32.h"

namespace quivo::platform {

const int kFileTooLarge = ERROR_FILE_TOO_LARGE;
const int kNotRegularFile = ERROR_BAD_FILE_TYPE;
const int kFileExists = ERROR_FILE_EXISTS;

namespace {

HANDLE AsHandle(std::intptr_t native)
{
    return reinterpret_cast<HANDLE>(native);
}

// 0 when the call `succeeded`, else its error code.
int ResultOf(BOOL succeeded)
{
    return succeeded ? 0 : static_cast<int>(::GetLastError());
}

// Only a file on a disk is a settings file: a device ("NUL", "CON", "COM1"), a pipe or a
// folder would be read without end, wait for a writer, or cannot be replaced by a file.
bool IsRegularFile(HANDLE handle, FileLinks links)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &info))
        return false;
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return false;
    return links == FileLinks::Follow || !(info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// A folder does not open as a file at all (ERROR_ACCESS_DENIED); it is named as what it is.
int OpenError(const std::wstring& path)
{
    const DWORD error = ::GetLastError();
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return kNotRegularFile;
    return static_cast<int>(error);
}

}  // namespace

int LocalFile::Open(const std::string& path, FileAccess access, FileCreation creation, FileLinks links)
{
    Close();
    const std::optional<std::wstring> wide = Utf16FromUtf8(path);
    if (!wide)
        return ERROR_NO_UNICODE_TRANSLATION;
    const DWORD disposition = creation == FileCreation::CreateIfMissing ? OPEN_ALWAYS
                              : creation == FileCreation::New           ? CREATE_NEW
                                                                        : OPEN_EXISTING;
    const DWORD flags = FILE_ATTRIBUTE_NORMAL | (links == FileLinks::Refuse ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    // A writer shares the file with nobody until it is closed; readers share it among
    // themselves only.
    const DWORD sharing = access == FileAccess::Read ? FILE_SHARE_READ : 0;
    const DWORD desired = access == FileAccess::Read    ? GENERIC_READ
                          : access == FileAccess::Write ? GENERIC_WRITE
                                                        : GENERIC_READ | GENERIC_WRITE;
    const HANDLE handle = ::CreateFileW(wide->c_str(), desired, sharing, nullptr, disposition, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return OpenError(*wide);
    native_ = reinterpret_cast<std::intptr_t>(handle);
    if (!IsRegularFile(handle, links)) {
        Close();
        return kNotRegularFile;
    }
    return 0;
}

int LocalFile::WriteAll(std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(AsHandle(native_), bytes.data(), chunk, &written, nullptr))
            return static_cast<int>(::GetLastError());
        bytes.remove_prefix(written);
    }
    return 0;
}

int LocalFile::ReadToEnd(std::size_t limit, std::string& bytes)
{
    bytes.clear();
    char chunk[65536];
    for (;;) {
        DWORD got = 0;
        if (!::ReadFile(AsHandle(native_), chunk, sizeof chunk, &got, nullptr))
            return static_cast<int>(::GetLastError());
        if (got == 0)
            return 0;
        bytes.append(chunk, got);
        if (bytes.size() > limit)
            return kFileTooLarge;
    }
}

int LocalFile::ReadSome(char* buffer, std::size_t size, std::size_t& got)
{
    DWORD read = 0;
    if (!::ReadFile(AsHandle(native_), buffer, static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30)), &read,
                    nullptr))
        return static_cast<int>(::GetLastError());
    got = read;
    return 0;
}

int LocalFile::SeekToStart()
{
    return ResultOf(::SetFilePointerEx(AsHandle(native_), LARGE_INTEGER{}, nullptr, FILE_BEGIN));
}

int LocalFile::SeekToEnd()
{
    return ResultOf(::SetFilePointerEx(AsHandle(native_), LARGE_INTEGER{}, nullptr, FILE_END));
}

int LocalFile::Empty()
{
    if (const int error = SeekToStart())
        return error;
    return ResultOf(::SetEndOfFile(AsHandle(native_)));
}

int LocalFile::Sync()
{
    return ResultOf(::FlushFileBuffers(AsHandle(native_)));
}

int LocalFile::Close()
{
    if (native_ == -1)
        return 0;
    return ResultOf(::CloseHandle(AsHandle(std::exchange(native_, -1))));
}

}  // namespace quivo::platform
