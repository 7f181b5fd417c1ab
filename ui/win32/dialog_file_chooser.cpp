// The import and export file dialogs: the common open and save dialogs.
#include "ui/win32/dialog_file_chooser.h"

#include <commdlg.h>

#include <algorithm>

#include <string>
#include <vector>

#include "platform/system_text/wide_text_win32.h"

namespace quivo::ui {
namespace {

// Pairs of shown name and pattern, each ended by a null, the whole by a second one:
// "csv ﾌｧｲﾙ(*.csv)", "*.csv", "all files(*.*)", "*.*".
std::wstring Filter(const std::wstring& extension)
{
    const std::wstring pattern = L"*." + extension;
    std::wstring filter = extension + L" ﾌｧｲﾙ(" + pattern + L")";
    filter += L'\0';
    filter += pattern;
    filter += L'\0';
    filter += L"all files(*.*)";
    filter += L'\0';
    filter += L"*.*";
    filter += L'\0';
    return filter;
}
// Long enough for any path the shell hands back.
constexpr std::size_t kPathLimit = 32768;

// A hook, even one that does nothing, keeps the classic dialog: without one, Windows shows
// its newer dialog in place of the explorer-style one.
UINT_PTR CALLBACK KeepClassicStyle(HWND, UINT, WPARAM, LPARAM)
{
    return 0;
}

}  // namespace

std::optional<std::string> DialogFileChooser::Choose(const operations::FileDialogRequest& request)
{
    std::vector<wchar_t> path(kPathLimit, L'\0');
    const std::wstring extension = platform::Utf16FromUtf8(request.extension).value_or(L"");
    const std::wstring filter = Filter(extension);
    const std::wstring initialName = request.proposedName.empty()
                                         ? L"*." + extension
                                         : platform::Utf16FromUtf8(request.proposedName).value_or(L"*." + extension);
    initialName.copy(path.data(), std::min(initialName.size(), path.size() - 1));
    const std::wstring title = platform::Utf16FromUtf8(request.title).value_or(L"");
    const std::wstring folder = platform::Utf16FromUtf8(request.startFolder).value_or(L"");

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner_.GetSafeHwnd();
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrInitialDir = folder.c_str();
    dialog.lpstrTitle = title.c_str();
    dialog.lpstrDefExt = extension.c_str();
    dialog.lpfnHook = KeepClassicStyle;
    dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR | OFN_EXPLORER | OFN_ENABLEHOOK;
    const bool chosen = request.kind == operations::FileDialogKind::Save ? GetSaveFileNameW(&dialog) != FALSE
                                                                         : GetOpenFileNameW(&dialog) != FALSE;
    if (!chosen)
        return std::nullopt;
    return platform::Utf8FromUtf16(path.data());
}

}  // namespace quivo::ui
