// The state folder's files on Windows: the Quivo folder in the local application data, the work
// record opened for appending only with LockFileEx on a byte range beyond the file for the
// append lock, and a move that places a file held whole only while its name is free.
#include "platform/process/record_file.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include <atomic>
#include <optional>

#include "platform/process/program_environment.h"
#include "platform/process/record_file_steps.h"
#include "platform/process/state_file.h"
#include "platform/serial/unique_handle_win32.h"
#include "platform/system_text/wide_text_win32.h"

namespace quivo::platform {

const int kRecordBusy = ERROR_LOCK_VIOLATION;
const int kInvalidRecordArgument = ERROR_INVALID_PARAMETER;
const int kNoSuchStateFile = ERROR_FILE_NOT_FOUND;

namespace record_steps {
namespace {

HANDLE AsHandle(const LocalFile& file)
{
    return reinterpret_cast<HANDLE>(file.Native());
}

int LastError()
{
    return static_cast<int>(::GetLastError());
}

// "C:\..." or "\\server\...": a relative value counts as not set.
bool IsAbsolute(const std::string& path)
{
    const auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    if (path.size() >= 3 && path[1] == ':' && isSeparator(path[2]))
        return true;
    return path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]);
}

int LocalAppDataOfTheShell(std::string& folder)
{
    PWSTR wide = nullptr;
    const HRESULT result = ::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &wide);
    if (SUCCEEDED(result))
        folder = Utf8FromUtf16(wide);
    ::CoTaskMemFree(wide);
    return SUCCEEDED(result) ? 0 : HRESULT_CODE(result);
}

int MakeFolderForTheUser(const std::wstring& path)
{
    return ::CreateDirectoryW(path.c_str(), nullptr) || ::GetLastError() == ERROR_ALREADY_EXISTS ? 0 : LastError();
}

// Makes `path` and its missing parents. Whatever already has a name there, a link too, counts
// as made: the state folder itself is checked when it is opened.
int MakeFolders(const std::wstring& path)
{
    const int error = MakeFolderForTheUser(path);
    if (error != ERROR_PATH_NOT_FOUND)
        return error;
    const std::size_t separator = path.find_last_of(L"\\/");
    if (separator == std::wstring::npos)
        return error;
    if (const int parentError = MakeFolders(path.substr(0, separator)))
        return parentError;
    return MakeFolderForTheUser(path);
}

// 0 when `handle` is a folder (`folder`) or a file (not `folder`) on a disk and no reparse
// point; else kNotRegularFile.
int CheckKind(HANDLE handle, bool folder)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &info))
        return kNotRegularFile;
    const bool isFolder = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return isFolder == folder && !(info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ? 0 : kNotRegularFile;
}

// Nothing there yet is an empty record to a reader.
int OpenError(RecordUse use)
{
    const DWORD error = ::GetLastError();
    const bool missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return use == RecordUse::Read && missing ? 0 : static_cast<int>(error);
}

// The folder, held with its deletion unshared, so that it can be neither moved away nor replaced
// by a link while the file is opened in it by its path.
int HoldFolder(const std::wstring& folder, RecordUse use, UniqueHandle& held)
{
    held = UniqueHandle(::CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!held.Valid())
        return OpenError(use);
    return CheckKind(held.Get(), true);
}

// Appending: FILE_APPEND_DATA without FILE_WRITE_DATA sends every write to the file's end, and
// FILE_READ_DATA reads the last byte of a cut line and allows LockFileEx. Both uses share the
// file with each other's reads and appends.
HANDLE OpenFile(const std::wstring& path, RecordUse use)
{
    const bool append = use == RecordUse::Append;
    return ::CreateFileW(path.c_str(), append ? FILE_APPEND_DATA | FILE_READ_DATA : GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, append ? OPEN_ALWAYS : OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// A name for a file of this thread alone while it is written: the process id and a count, so
// that neither another program nor another thread of this one takes it at the same time.
std::wstring WholeFileName(const std::wstring& name)
{
    static std::atomic<unsigned> count{0};
    return L"." + name + L"." + std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(count++) + L".new";
}

// A new file of this thread alone, for `bytes` to be written whole before it gets its name. A
// file of that name left by a process that died with this one's id is removed once.
int MakeWholeFile(const std::wstring& path, std::string_view bytes)
{
    const auto create = [&] {
        return ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    HANDLE handle = create();
    if (handle == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_FILE_EXISTS && ::DeleteFileW(path.c_str()))
        handle = create();
    if (handle == INVALID_HANDLE_VALUE)
        return LastError();
    LocalFile file(reinterpret_cast<std::intptr_t>(handle));
    if (const int error = file.WriteAll(bytes))
        return error;
    if (const int error = file.Sync())
        return error;
    return file.Close();
}

// The append lock: one byte far beyond any size the file reaches. Windows locks keep others
// from the bytes they cover, and a lock on the file's own bytes would keep readers out.
OVERLAPPED LockedByte()
{
    OVERLAPPED range{};
    range.OffsetHigh = 0x40000000;
    return range;
}

}  // namespace

const char kFolderSeparator = '\\';

int StateFolder(std::string& folder)
{
    std::optional<std::string> base = EnvironmentValue("LOCALAPPDATA");
    if (!base || !IsAbsolute(*base)) {
        base.emplace();
        if (const int error = LocalAppDataOfTheShell(*base))
            return error;
    }
    while (base->ends_with('\\') || base->ends_with('/'))
        base->pop_back();
    folder = *base + "\\Quivo";
    return 0;
}

int OpenRecord(const std::string& folder, const std::string& name, RecordUse use, LocalFile& record)
{
    const std::optional<std::wstring> wideFolder = Utf16FromUtf8(folder);
    const std::optional<std::wstring> wideName = Utf16FromUtf8(name);
    if (!wideFolder || !wideName)
        return ERROR_NO_UNICODE_TRANSLATION;
    if (use == RecordUse::Append) {
        if (const int error = MakeFolders(*wideFolder))
            return error;
    }
    UniqueHandle held;
    if (const int error = HoldFolder(*wideFolder, use, held))
        return error;
    if (!held.Valid())
        return 0;  // no folder yet, so nothing to read
    const HANDLE handle = OpenFile(*wideFolder + L"\\" + *wideName, use);
    if (handle == INVALID_HANDLE_VALUE)
        return OpenError(use);
    record = LocalFile(reinterpret_cast<std::intptr_t>(handle));
    return CheckKind(handle, false);
}

int TryLockRecord(LocalFile& record)
{
    OVERLAPPED range = LockedByte();
    if (::LockFileEx(AsHandle(record), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &range))
        return 0;
    return LastError();
}

// Closing the handle would let the lock go too, but only at a time of the system's choosing.
void UnlockRecord(LocalFile& record)
{
    OVERLAPPED range = LockedByte();
    ::UnlockFileEx(AsHandle(record), 0, 1, 0, &range);
}

int RecordEnd(LocalFile& record, std::uint64_t& size, bool& endsWithLineFeed)
{
    LARGE_INTEGER end{};
    if (!::GetFileSizeEx(AsHandle(record), &end))
        return LastError();
    char last = '\n';
    if (end.QuadPart > 0) {
        const ULONGLONG at = static_cast<ULONGLONG>(end.QuadPart - 1);
        OVERLAPPED position{};
        position.Offset = static_cast<DWORD>(at);
        position.OffsetHigh = static_cast<DWORD>(at >> 32);
        DWORD got = 0;
        if (!::ReadFile(AsHandle(record), &last, 1, &got, &position))
            return LastError();
    }
    size = static_cast<std::uint64_t>(end.QuadPart);
    endsWithLineFeed = last == '\n';
    return 0;
}

int PlaceNewFile(const std::string& folder, const std::string& name, std::string_view bytes)
{
    const std::optional<std::wstring> wideFolder = Utf16FromUtf8(folder);
    const std::optional<std::wstring> wideName = Utf16FromUtf8(name);
    if (!wideFolder || !wideName)
        return ERROR_NO_UNICODE_TRANSLATION;
    if (const int error = MakeFolders(*wideFolder))
        return error;
    UniqueHandle held;
    if (const int error = HoldFolder(*wideFolder, RecordUse::Append, held))
        return error;
    const std::wstring whole = *wideFolder + L"\\" + WholeFileName(*wideName);
    int error = MakeWholeFile(whole, bytes);
    // Without MOVEFILE_REPLACE_EXISTING the move never replaces what has the name, a reparse
    // point included.
    if (error == 0 && !::MoveFileExW(whole.c_str(), (*wideFolder + L"\\" + *wideName).c_str(), MOVEFILE_WRITE_THROUGH))
        error = ::GetLastError() == ERROR_ALREADY_EXISTS ? kFileExists : LastError();
    if (error != 0)
        ::DeleteFileW(whole.c_str());
    return error;
}

int RemoveFile(const std::string& folder, const std::string& name)
{
    const std::optional<std::wstring> wideFolder = Utf16FromUtf8(folder);
    const std::optional<std::wstring> wideName = Utf16FromUtf8(name);
    if (!wideFolder || !wideName)
        return ERROR_NO_UNICODE_TRANSLATION;
    UniqueHandle held;
    if (const int error = HoldFolder(*wideFolder, RecordUse::Append, held))
        return error == ERROR_PATH_NOT_FOUND ? kNoSuchStateFile : error;
    // Opened as itself, not followed: a reparse point there is seen and left alone.
    const UniqueHandle file(::CreateFileW((*wideFolder + L"\\" + *wideName).c_str(), DELETE | FILE_READ_ATTRIBUTES,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file.Valid())
        return ::GetLastError() == ERROR_PATH_NOT_FOUND ? kNoSuchStateFile : LastError();
    if (const int error = CheckKind(file.Get(), false))
        return error;
    FILE_DISPOSITION_INFO disposition{TRUE};
    if (!::SetFileInformationByHandle(file.Get(), FileDispositionInfo, &disposition, sizeof disposition))
        return LastError();
    return 0;
}

int ListFolder(const std::string& folder, std::vector<std::string>& names)
{
    const std::optional<std::wstring> wide = Utf16FromUtf8(folder);
    if (!wide)
        return ERROR_NO_UNICODE_TRANSLATION;
    UniqueHandle held;
    if (const int error = HoldFolder(*wide, RecordUse::Read, held))
        return error;
    if (!held.Valid())
        return 0;  // no folder yet
    WIN32_FIND_DATAW found{};
    const HANDLE listing = ::FindFirstFileW((*wide + L"\\*").c_str(), &found);
    if (listing == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_FILE_NOT_FOUND ? 0 : LastError();
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            names.push_back(Utf8FromUtf16(name));
    } while (::FindNextFileW(listing, &found));
    const int error = ::GetLastError() == ERROR_NO_MORE_FILES ? 0 : LastError();
    ::FindClose(listing);
    return error;
}

}  // namespace record_steps
}  // namespace quivo::platform
