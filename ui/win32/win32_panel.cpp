// The panel interface over the main dialog's real controls.
#include "ui/win32/win32_panel.h"

#include <commctrl.h>

#include "panel/num_edit_rule.h"
#include "platform/system_text/wide_text_win32.h"
#include "ui/win32/greyed_controls.h"
#include "ui/win32/report_list.h"
#include "ui/win32/window_text.h"

namespace quivo::ui {
namespace {

bool IsOfClass(HWND window, const wchar_t* name)
{
    wchar_t actual[64] = {};
    GetClassNameW(window, actual, static_cast<int>(std::size(actual)));
    return lstrcmpiW(actual, name) == 0;
}

bool IsDropList(HWND window)
{
    return window != nullptr && IsOfClass(window, WC_COMBOBOXW);
}

bool IsEdit(HWND window)
{
    return window != nullptr && IsOfClass(window, WC_EDITW);
}

bool IsReportList(HWND window)
{
    return window != nullptr && IsOfClass(window, WC_LISTVIEWW);
}

// The exact text while the control still shows it; typing (or a stepping spin) replaces it.
std::string ExactOrShown(const std::string* exact, const std::wstring& shown)
{
    if (exact != nullptr && ShownText(*exact) == shown)
        return *exact;
    return platform::Utf8FromUtf16(shown);
}

}  // namespace

HWND Win32Panel::Control(res::ControlId id) const
{
    return GetDlgItem(dialog_, static_cast<int>(id));
}

int Win32Panel::Checked(res::ControlId box) const
{
    return SendMessageW(Control(box), BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

void Win32Panel::SetChecked(res::ControlId box, bool ticked)
{
    SendMessageW(Control(box), BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
}

int Win32Panel::Selection(res::ControlId list) const
{
    const HWND window = Control(list);
    if (!IsDropList(window))
        return -1;
    const auto position = SendMessageW(window, CB_GETCURSEL, 0, 0);
    return position == CB_ERR ? -1 : static_cast<int>(position);
}

void Win32Panel::SetSelection(res::ControlId list, int position)
{
    const HWND window = Control(list);
    if (!IsDropList(window))
        return;
    // Windows clears the selection for a position the list lacks; Wine keeps the old one.
    // Asking for no selection is the same on both.
    const auto count = SendMessageW(window, CB_GETCOUNT, 0, 0);
    const bool inList = position >= 0 && position < count;
    SendMessageW(window, CB_SETCURSEL, inList ? static_cast<WPARAM>(position) : static_cast<WPARAM>(-1), 0);
}

std::int32_t Win32Panel::SpinPosition(res::ControlId spin) const
{
    // Read from the field as the core means it (strtol, then the range): UDM_GETPOS32 would
    // answer with its last position for a text such as "12ab".
    const HWND window = Control(spin);
    const auto buddy = reinterpret_cast<HWND>(SendMessageW(window, UDM_GETBUDDY, 0, 0));
    if (buddy == nullptr)
        return 0;
    INT lower = 0;
    INT upper = 0;
    SendMessageW(window, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    return panel::KeptNumber(platform::Utf8FromUtf16(WindowText(buddy)), lower, upper);
}

void Win32Panel::SetSpinPosition(res::ControlId spin, std::int32_t position)
{
    const HWND window = Control(spin);
    INT lower = 0;
    INT upper = 0;
    SendMessageW(window, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    // The spin writes its position into its field (UDS_SETBUDDYINT, no thousands separators).
    SendMessageW(window, UDM_SETPOS32, 0, panel::KeptNumber(std::to_string(position), lower, upper));
}

// Under a wait notice the controls are greyed; what the panel reads and sets is their own state.
bool Win32Panel::Enabled(res::ControlId control) const
{
    const HWND window = Control(control);
    return window != nullptr && OwnEnabled(window);
}

void Win32Panel::SetEnabled(res::ControlId control, bool enabled)
{
    if (const HWND window = Control(control))
        SetOwnEnabled(window, enabled);
}

std::string Win32Panel::Text(res::ControlId control) const
{
    const HWND window = Control(control);
    if (window == nullptr)
        return {};
    if (IsDropList(window)) {
        const int position = Selection(control);
        return position < 0 ? std::string{} : platform::Utf8FromUtf16(ComboEntryText(window, position));
    }
    if (IsEdit(window)) {
        const auto exact = exactText_.find(control);
        return ExactOrShown(exact == exactText_.end() ? nullptr : &exact->second, WindowText(window));
    }
    return platform::Utf8FromUtf16(WindowText(window));
}

void Win32Panel::SetText(res::ControlId control, const std::string& text)
{
    const HWND window = Control(control);
    // A drop-down list shows only its items; it takes no other text.
    if (window == nullptr || IsDropList(window))
        return;
    if (IsEdit(window))
        exactText_[control] = text;
    SetWindowTextW(window, ShownText(text).c_str());
}

std::vector<std::string> Win32Panel::Items(res::ControlId list) const
{
    std::vector<std::string> items;
    const HWND window = Control(list);
    if (!IsDropList(window))
        return items;
    const auto count = static_cast<int>(SendMessageW(window, CB_GETCOUNT, 0, 0));
    for (int position = 0; position < count; ++position)
        items.push_back(platform::Utf8FromUtf16(ComboEntryText(window, position)));
    return items;
}

void Win32Panel::SetItems(res::ControlId list, const std::vector<std::string>& items)
{
    const HWND window = Control(list);
    if (!IsDropList(window))
        return;
    SendMessageW(window, CB_RESETCONTENT, 0, 0);
    descriptions_.erase(list);
    for (const std::string& item : items) {
        // Inserted at the end, not added: the port list has the sorted style, and its
        // entries keep the order in which they were found.
        const std::wstring text = platform::Utf16FromUtf8(item).value_or(L"");
        const auto inserted =
            SendMessageW(window, CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
        if (inserted == CB_ERR || inserted == CB_ERRSPACE)
            break;
    }
    SendMessageW(window, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

std::vector<std::string> Win32Panel::ItemDescriptions(res::ControlId list) const
{
    std::vector<std::string> descriptions;
    const auto found = descriptions_.find(list);
    if (found != descriptions_.end())
        descriptions = found->second;
    descriptions.resize(Items(list).size());
    return descriptions;
}

void Win32Panel::SetItemDescriptions(res::ControlId list, const std::vector<std::string>& descriptions)
{
    std::vector<std::string> fitted = descriptions;
    fitted.resize(Items(list).size());
    descriptions_[list] = std::move(fitted);
    // An owner-drawn list paints its entries anew with them.
    InvalidateRect(Control(list), nullptr, TRUE);
}

std::vector<std::vector<std::string>> Win32Panel::Rows(res::ControlId list) const
{
    std::vector<std::vector<std::string>> rows;
    const HWND window = Control(list);
    if (!IsReportList(window))
        return rows;
    const auto exact = exactRows_.find(list);
    const std::vector<std::vector<std::string>>* exactRows = exact == exactRows_.end() ? nullptr : &exact->second;
    std::size_t row = 0;
    for (const std::vector<std::wstring>& shownRow : ReportRows(window)) {
        std::vector<std::string> cells;
        for (std::size_t column = 0; column < shownRow.size(); ++column) {
            const bool known = exactRows != nullptr && row < exactRows->size() && column < (*exactRows)[row].size();
            cells.push_back(ExactOrShown(known ? &(*exactRows)[row][column] : nullptr, shownRow[column]));
        }
        rows.push_back(std::move(cells));
        ++row;
    }
    return rows;
}

void Win32Panel::DeleteAllRows(res::ControlId list)
{
    const HWND window = Control(list);
    if (!IsReportList(window))
        return;
    SendMessageW(window, LVM_DELETEALLITEMS, 0, 0);
    exactRows_.erase(list);
}

void Win32Panel::AppendRow(res::ControlId list, const std::vector<std::string>& cells)
{
    const HWND window = Control(list);
    if (!IsReportList(window))
        return;
    std::vector<std::wstring> shown;
    for (const std::string& cell : cells)
        shown.push_back(ShownText(cell));
    AppendReportRow(window, shown);
    exactRows_[list].push_back(cells);
}

}  // namespace quivo::ui
