// The record window 「作業記録」.
#include "ui/win32/record_window.h"

#include <commctrl.h>

#include <algorithm>

#include "operations/record_words.h"
#include "platform/system_text/wide_text_win32.h"
#include "res/report_tables.h"
#include "ui/win32/owned_window.h"
#include "ui/win32/report_list.h"
#include "ui/win32/window_class.h"
#include "ui/win32/window_text.h"

namespace quivo::ui {
namespace {

// The same class name creates the window and lets Of find an owner's open one, so both uses must
// keep this one string.
constexpr const wchar_t* kWindowClass = L"QuivoRecordWindow";
// OnMessage matches its WM_COMMAND and WM_NOTIFY messages by these ids; controls made with -1 send
// nothing it handles, and no handler uses kDateId.
constexpr int kJobsId = 100;
constexpr int kPortsId = 101;
constexpr int kDateId = 102;
constexpr int kApplyId = 103;
constexpr int kRereadId = 104;
constexpr int kListId = 105;
constexpr int kGap = 8;
constexpr int kRowHeight = 24;
// The list's columns at their widths and room for a record's words below; the work area
// bounds both.
constexpr SIZE kWishedSize{960, 720};

std::wstring Wide(const std::string& text)
{
    // Text that fails to convert shows as empty rather than failing.
    return platform::Utf16FromUtf8(text).value_or(L"");
}

// Fills the drop-down list `box` with 「すべて」 and `choices`, keeping the choice made when it
// is still there.
void FillChoiceBox(HWND box, const std::vector<std::string>& choices)
{
    // Index 0 is 「すべて」, so only a choice above it is remembered; CB_ERR (-1) also fails the test.
    // The text must be taken before CB_RESETCONTENT empties the box.
    const std::wstring chosen = SendMessageW(box, CB_GETCURSEL, 0, 0) > 0 ? WindowText(box) : std::wstring();
    SendMessageW(box, CB_RESETCONTENT, 0, 0);
    SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"すべて"));
    for (const std::string& choice : choices)
        SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(choice).c_str()));
    const LRESULT found =
        chosen.empty() ? CB_ERR : SendMessageW(box, CB_FINDSTRINGEXACT, 0, reinterpret_cast<LPARAM>(chosen.c_str()));
    // The remembered choice is found by its text, not its place: a port at index 2 that comes
    // third among the new choices is chosen again at index 3. A choice that is gone falls back to
    // index 0, 「すべて」.
    SendMessageW(box, CB_SETCURSEL, found == CB_ERR ? 0 : found, 0);
}

// The choice of the drop-down list `box` for the filter: empty for 「すべて」.
std::string FilterChoice(HWND box)
{
    // Returns an empty string both for 「すべて」 at index 0 and for no choice at all (CB_ERR).
    return SendMessageW(box, CB_GETCURSEL, 0, 0) > 0 ? platform::Utf8FromUtf16(WindowText(box)) : std::string();
}

// `text` with its spaces at both ends taken away.
std::wstring Trimmed(const std::wstring& text)
{
    // Only the plain space is taken away, not tabs or full-width spaces. The length is last −
    // first + 1, so " ab " gives first 1, last 2 and "ab"; all spaces gives empty.
    const std::size_t first = text.find_first_not_of(L' ');
    return first == std::wstring::npos ? std::wstring() : text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

}  // namespace

CRecordWindow* CRecordWindow::Of(HWND owner)
{
    // Null when `owner` has no record window open.
    return static_cast<CRecordWindow*>(OwnedWindowObject(kWindowClass, owner));
}

CRecordWindow& CRecordWindow::Show(HWND owner)
{
    // A second Show reuses the open window and reads the record again. SW_SHOWNORMAL also brings a
    // minimised window back.
    if (CRecordWindow* open = Of(owner)) {
        open->Reread();
        ShowWindow(open->m_window, SW_SHOWNORMAL);
        SetForegroundWindow(open->m_window);
        return *open;
    }
    // The window deletes its object when it is destroyed, with its owner at the latest.
    return *new CRecordWindow(owner);
}

CRecordWindow::CRecordWindow(HWND owner)
{
    // Every child is created with an empty rectangle; PlaceControls sizes and places them all
    // afterwards.
    m_window = CreateOwnedWindow(owner, kWindowClass, &ObjectWindowProcedure<CRecordWindow>, L"作業記録", kWishedSize, this);
    m_jobsLabel = CreateChild(m_window, L"STATIC", L"作業ID:", SS_CENTERIMAGE, {}, -1);
    m_jobs = CreateChild(m_window, L"COMBOBOX", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, {}, kJobsId);
    m_portsLabel = CreateChild(m_window, L"STATIC", L"ポート:", SS_CENTERIMAGE, {}, -1);
    m_ports = CreateChild(m_window, L"COMBOBOX", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, {}, kPortsId);
    m_dateLabel = CreateChild(m_window, L"STATIC", L"日付:", SS_CENTERIMAGE, {}, -1);
    m_date = CreateChild(m_window, L"EDIT", L"", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, {}, kDateId);
    // At most 10 characters, the length of the cue's form.
    SendMessageW(m_date, EM_SETLIMITTEXT, 10, 0);
    SendMessageW(m_date, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(L"例 2026-12-17"));
    m_apply = CreateChild(m_window, L"BUTTON", L"絞り込む", WS_TABSTOP | BS_PUSHBUTTON, {}, kApplyId);
    m_reread = CreateChild(m_window, L"BUTTON", L"最新の状態に更新", WS_TABSTOP | BS_PUSHBUTTON, {}, kRereadId);
    // It starts empty, so PlaceControls gives it no height until ApplyFilter puts a fault in it.
    m_fault = CreateChild(m_window, L"STATIC", L"", 0, {}, -1);
    m_list = CreateChild(m_window, WC_LISTVIEWW, L"",
                         WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS, {}, kListId);
    ListView_SetExtendedListViewStyle(m_list, LVS_EX_FULLROWSELECT);
    // FillList's rows give their cells in this column order.
    InsertReportColumns(m_list, res::kRecordColumns);
    m_count = CreateChild(m_window, L"STATIC", L"", 0, {}, -1);
    m_details = CreateChild(m_window, L"EDIT", L"",
                            WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, {}, -1);
    // The controls are placed before Reread so that ApplyFilter finds a laid-out window;
    // ApplyFilter places them again only when the fault's text changes.
    PlaceControls();
    Reread();
    ShowWindow(m_window, SW_SHOWNORMAL);
}

void CRecordWindow::PlaceControls()
{
    RECT client{};
    GetClientRect(m_window, &client);
    // Clamped at 0 so that a very narrow client area does not give negative widths.
    const int width = std::max<int>(client.right - 2 * kGap, 0);
    // The filter's row: label, box, label, box, label, field, the two buttons at the right end.
    struct Piece {
        HWND window;
        int width;
    };
    // These widths are fixed pixels, not scaled for DPI.
    const Piece row[] = {{m_jobsLabel, 48}, {m_jobs, 200}, {m_portsLabel, 44}, {m_ports, 140},
                         {m_dateLabel, 34}, {m_date, 100}, {m_apply, 80}};
    int left = kGap;
    for (const Piece& piece : row) {
        // A drop-down list's height is that of the box with its list dropped down.
        const bool dropDown = piece.window == m_jobs || piece.window == m_ports;
        MoveWindow(piece.window, left, kGap, piece.width, dropDown ? 240 : kRowHeight, TRUE);
        // With these widths, left runs 8, 60, 264, 312, 456, 494, then 602 after the wider gap
        // behind the date field, and 686 after the apply button.
        left += piece.width + (piece.window == m_date ? kGap : 4);
    }
    // Right-aligned, but never over the apply button. With a client 600 wide, 600 − 138 = 462 is
    // below 686 + 8, so the button goes to 694 and runs past the edge.
    MoveWindow(m_reread, std::max<int>(left + kGap, client.right - kGap - 130), kGap, 130, kRowHeight, TRUE);
    const int faultTop = kGap + kRowHeight + 4;
    // The fault line takes room only while it has text; otherwise the list moves up into its
    // place.
    const int faultHeight = GetWindowTextLengthW(m_fault) > 0 ? 34 : 0;
    MoveWindow(m_fault, kGap, faultTop, width, faultHeight, TRUE);
    const int listTop = faultTop + faultHeight + (faultHeight > 0 ? 4 : 0);
    const int countHeight = 20;
    const int rest = std::max<int>(client.bottom - listTop - countHeight - 3 * kGap, 0);
    // The list takes 55% of the room left and the details take the rest. With a client 680 high
    // and no fault, listTop is 36 and rest is 680 − 36 − 20 − 24 = 600. That gives a list 330
    // high, the count at 370, and details from 394 that are 278 high.
    const int listHeight = rest * 55 / 100;
    MoveWindow(m_list, kGap, listTop, width, listHeight, TRUE);
    MoveWindow(m_count, kGap, listTop + listHeight + 4, width, countHeight, TRUE);
    const int detailsTop = listTop + listHeight + 4 + countHeight + 4;
    MoveWindow(m_details, kGap, detailsTop, width, std::max<int>(client.bottom - detailsTop - kGap, 0), TRUE);
}

void CRecordWindow::Reread()
{
    // The choices are filled before the filter is applied, so that the list follows the choices as
    // FillChoiceBox restored them.
    m_view.Read();
    FillChoices();
    ApplyFilter();
}

void CRecordWindow::FillChoices()
{
    FillChoiceBox(m_jobs, m_view.Jobs());
    FillChoiceBox(m_ports, m_view.Ports());
}

void CRecordWindow::ApplyFilter()
{
    m_view.SetFilter(FilterChoice(m_jobs), FilterChoice(m_ports), platform::Utf8FromUtf16(Trimmed(WindowText(m_date))));
    // The read fault and the date's fault share the fault line, one per line, with no separator
    // when only one is there.
    std::string faults = m_view.ReadFault();
    if (!m_view.FilterFault().empty())
        faults += (faults.empty() ? "" : "\n") + m_view.FilterFault();
    const std::wstring shown = Wide(faults);
    // Only a change of text can change the fault line's height, so the layout is redone only then.
    if (shown != WindowText(m_fault)) {
        SetWindowTextW(m_fault, shown.c_str());
        PlaceControls();
    }
    FillList();
}

void CRecordWindow::FillList()
{
    // Drawing is held off while the list is refilled row by row. Turning it back on does not
    // repaint, hence the InvalidateRect.
    SendMessageW(m_list, WM_SETREDRAW, FALSE, 0);
    ListView_DeleteAllItems(m_list);
    // Row i of the list shows m_view.Listed()[i], and ShowChosen relies on that.
    for (const operations::NumberedRecord* numbered : m_view.Listed()) {
        const operations::RecordRow cells = operations::RecordRowOf(*numbered);
        std::vector<std::wstring> row;
        for (const std::string& cell : cells)
            row.push_back(Wide(cell));
        AppendReportRow(m_list, row);
    }
    SendMessageW(m_list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(m_list, nullptr, TRUE);
    SetWindowTextW(m_count, Wide(m_view.CountWords()).c_str());
    // The selection went with the deleted rows, so the details of the last chosen record are
    // cleared.
    SetWindowTextW(m_details, L"");
}

void CRecordWindow::ShowChosen()
{
    // The list allows only one selection, so the first selected row is the chosen one. The bounds
    // check keeps the index within Listed().
    const int row = ListView_GetNextItem(m_list, -1, LVNI_SELECTED);
    if (row < 0 || static_cast<std::size_t>(row) >= m_view.Listed().size()) {
        SetWindowTextW(m_details, L"");
        return;
    }
    const operations::NumberedRecord& numbered = *m_view.Listed()[static_cast<std::size_t>(row)];
    std::string text;
    // A multi-line edit control ends its lines with a carriage return and a line feed.
    for (const std::string& line : operations::RecordDetailWords(numbered.number, numbered.record))
        text += (text.empty() ? "" : "\r\n") + line;
    SetWindowTextW(m_details, Wide(text).c_str());
}

std::wstring CRecordWindow::Details() const
{
    return WindowText(m_details);
}

std::wstring CRecordWindow::Fault() const
{
    return WindowText(m_fault);
}

LRESULT CRecordWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // A box's new choice filters at once; a typed date takes effect only when 「絞り込む」 is
        // clicked, since no edit notification is handled.
        if ((LOWORD(wParam) == kJobsId || LOWORD(wParam) == kPortsId) && HIWORD(wParam) == CBN_SELCHANGE)
            ApplyFilter();
        else if (LOWORD(wParam) == kApplyId && HIWORD(wParam) == BN_CLICKED)
            ApplyFilter();
        else if (LOWORD(wParam) == kRereadId && HIWORD(wParam) == BN_CLICKED)
            Reread();
        return 0;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // LVN_ITEMCHANGED also comes for the row that loses the selection. ShowChosen reads the
        // selection as it stands, so each event leaves the right details; changes without a state
        // change are skipped.
        if (header->idFrom == kListId && header->code == LVN_ITEMCHANGED &&
            (reinterpret_cast<const NMLISTVIEW*>(lParam)->uChanged & LVIF_STATE))
            ShowChosen();
        return 0;
    }
    case WM_SIZE:
        // WM_SIZE can arrive while CreateOwnedWindow is still running, before the children exist.
        // m_details is created last, so it stands for all of them.
        if (m_details != nullptr)
            PlaceControls();
        return 0;
    default:
        return DefWindowProcW(m_window, message, wParam, lParam);
    }
}

}  // namespace quivo::ui
