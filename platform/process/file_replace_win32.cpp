// Replacing a file on Windows: a sibling created with CREATE_NEW, written and flushed, then
// moved over the old file with MoveFileExW (a plain rename refuses an existing target).
#include "platform/process/file_replace.h"

#include <windows.h>

#include <cwchar>
#include <optional>

#include "platform/process/file_replace_steps.h"
#include "platform/system_text/wide_text_win32.h"

namespace quivo::platform {
namespace {

// What a replacing file takes over from the old one: whether it is hidden, a system file,
// due for backup, or kept out of the search index. Read-only never gets this far.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

constexpr DWORD kMoveFlags = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;

int LastError()
{
    return static_cast<int>(::GetLastError());
}

// A new file beside `target` with a name nobody has, as mkostemp makes one. Not open, with
// `error`, when the folder takes no new file.
LocalFile MakeSibling(const std::wstring& target, DWORD attributes, std::wstring& name, int& error)
{
    static LONG made = 0;
    const unsigned long long seed =
        ::GetTickCount64() ^ (static_cast<unsigned long long>(::GetCurrentProcessId()) << 20);
    for (int attempt = 0; attempt < 100; ++attempt) {
        wchar_t suffix[24];
        ::swprintf(suffix, 24, L".%06llx",
                   (seed + static_cast<unsigned long long>(::InterlockedIncrement(&made))) & 0xFFFFFF);
        name = target + suffix;
        const HANDLE handle = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, attributes, nullptr);
        if (handle != INVALID_HANDLE_VALUE)
            return LocalFile(reinterpret_cast<std::intptr_t>(handle));
        error = LastError();
        if (error != ERROR_FILE_EXISTS)
            break;
    }
    return LocalFile();
}

// The file a link or other reparse point at `path` leads to, so that the file is replaced
// where it lies and the link stays a link.
std::wstring FinalPath(const LocalFile& held, const std::wstring& path)
{
    const HANDLE handle = reinterpret_cast<HANDLE>(held.Native());
    std::wstring final(MAX_PATH, L'\0');
    DWORD length =
        ::GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
    if (length >= final.size()) {
        final.resize(length);
        length =
            ::GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
    }
    if (length == 0 || length >= final.size())
        return path;
    final.resize(length);
    return final;
}

ReplaceOutcome CompleteAndMove(LocalFile& file, const std::wstring& sibling, const std::wstring& target,
                               std::string_view bytes)
{
    int error = CompleteNewFile(file, bytes);
    if (error == 0 && !::MoveFileExW(sibling.c_str(), target.c_str(), kMoveFlags))
        error = LastError();
    if (error != 0) {
        ::DeleteFileW(sibling.c_str());
        return {ReplaceResult::WriteFailed, error};
    }
    return {};
}

ReplaceOutcome WriteNewFile(const std::wstring& path, std::string_view bytes)
{
    std::wstring sibling;
    int error = 0;
    LocalFile file = MakeSibling(path, FILE_ATTRIBUTE_NORMAL, sibling, error);
    if (!file.IsOpen())
        return {ReplaceResult::OpenFailed, error};
    return CompleteAndMove(file, sibling, path, bytes);
}

// The old file is held while the new one is written, so that it is known to be a regular
// file nobody else has open. It must be let go before the move, which Windows refuses over
// an open file; another program that opens it in that moment makes the move fail, and the
// old content stays.
ReplaceOutcome ReplaceExistingFile(const std::string& path, const std::wstring& wide, DWORD attributes,
                                   std::string_view bytes, FileLinks links)
{
    // Refused, a reparse point put at the name after the check below fails the open.
    LocalFile held;
    if (const int error = held.Open(path, FileAccess::Write, FileCreation::Existing, links))
        return {ReplaceResult::OpenFailed, error};
    BY_HANDLE_FILE_INFORMATION old{};
    if (!::GetFileInformationByHandle(reinterpret_cast<HANDLE>(held.Native()), &old))
        return {ReplaceResult::OpenFailed, LastError()};
    if (old.nNumberOfLinks > 1)
        return RewriteInPlace(held, bytes);
    const std::wstring target = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) ? FinalPath(held, wide) : wide;

    std::wstring sibling;
    int error = 0;
    LocalFile file =
        MakeSibling(target, (old.dwFileAttributes & kKeptAttributes) | FILE_ATTRIBUTE_NORMAL, sibling, error);
    if (!file.IsOpen())
        return RewriteInPlace(held, bytes);
    error = CompleteNewFile(file, bytes);
    if (error != 0) {
        ::DeleteFileW(sibling.c_str());
        return {ReplaceResult::WriteFailed, error};
    }
    held.Close();
    if (::MoveFileExW(sibling.c_str(), target.c_str(), kMoveFlags))
        return {};
    error = LastError();
    ::DeleteFileW(sibling.c_str());
    // A file the user may write but not delete (its permissions allow no more) cannot be
    // replaced by a move; it keeps its name and permissions when rewritten where it is.
    if (error == ERROR_ACCESS_DENIED && held.Open(path, FileAccess::Write, FileCreation::Existing, links) == 0)
        return RewriteInPlace(held, bytes);
    return {ReplaceResult::WriteFailed, error};
}

}  // namespace

ReplaceOutcome ReplaceFileContent(const std::string& path, std::string_view bytes, FileLinks links)
{
    const std::optional<std::wstring> wide = Utf16FromUtf8(path);
    if (!wide)
        return {ReplaceResult::OpenFailed, ERROR_NO_UNICODE_TRANSLATION};
    const DWORD attributes = ::GetFileAttributesW(wide->c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const int error = LastError();
        if (error != ERROR_FILE_NOT_FOUND)
            return {ReplaceResult::OpenFailed, error};
        return WriteNewFile(*wide, bytes);
    }
    // A folder is never replaced by a file; a device is refused when it is opened.
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return {ReplaceResult::OpenFailed, kNotRegularFile};
    if (links == FileLinks::Refuse && (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return {ReplaceResult::OpenFailed, kNotRegularFile};
    // Windows opens no read-only file for writing; said here too, so that rights that pass
    // over the attribute (Wine run by root) do not replace it all the same.
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return {ReplaceResult::OpenFailed, ERROR_ACCESS_DENIED};
    return ReplaceExistingFile(path, *wide, attributes, bytes, links);
}

}  // namespace quivo::platform
