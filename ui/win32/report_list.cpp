// Report-style list views: columns and rows of the history list and the intensity classes.
#include "ui/win32/report_list.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/system_text/wide_text_win32.h"

namespace quivo::ui {
namespace {

// CellText reads at most 255 characters and the terminating null; longer cells come back cut
// short.
constexpr int kCellTextLimit = 256;

int ColumnCount(HWND list)
{
    // The column count is that of the list's header control, 0 when the list has none.
    const auto header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
    return header == nullptr ? 0 : static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
}

std::wstring CellText(HWND list, int row, int column)
{
    // The buffer is zeroed, so a failed read gives an empty text.
    wchar_t text[kCellTextLimit] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = kCellTextLimit;
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
}

int ScaledWidth(int widthPixels, UINT dpi)
{
    // A DPI of 0 counts as 96. MulDiv rounds, so 120 pixels at 144 DPI gives 180.
    return MulDiv(widthPixels, static_cast<int>(dpi == 0 ? USER_DEFAULT_SCREEN_DPI : dpi), USER_DEFAULT_SCREEN_DPI);
}

}  // namespace

void InsertReportColumns(HWND list, std::span<const res::ReportColumn> columns)
{
    const UINT dpi = GetDpiForWindow(list);
    int index = 0;
    for (const res::ReportColumn& each : columns) {
        std::wstring heading = platform::Utf16FromUtf8(each.heading).value_or(L"");
        LVCOLUMNW column{};
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        column.fmt = LVCFMT_LEFT;
        column.cx = ScaledWidth(each.widthPixels, dpi);
        // The heading must live until the message returns; its buffer is not const because pszText
        // takes a non-const pointer.
        column.pszText = heading.data();
        // Columns are inserted in order, so each column's index is also its sub-item number.
        column.iSubItem = index;
        SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
        ++index;
    }
}

void ScaleReportColumns(HWND list, std::span<const res::ReportColumn> columns, UINT dpi)
{
    int index = 0;
    for (const res::ReportColumn& each : columns)
        SendMessageW(list, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(index++), ScaledWidth(each.widthPixels, dpi));
}

void AppendReportRow(HWND list, const std::vector<std::wstring>& cells)
{
    if (cells.empty())
        return;
    // The cells are copied because pszText needs writable buffers.
    std::vector<std::wstring> texts = cells;
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    // Inserting at the current item count puts the row at the end.
    item.iItem = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    item.pszText = texts.front().data();
    const auto row = static_cast<int>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    if (row < 0)
        return;
    // Cells beyond the list's columns are dropped, and columns beyond the cells stay empty. Column
    // 0 was already set by the insert.
    const int columns = std::min(static_cast<int>(texts.size()), ColumnCount(list));
    for (int column = 1; column < columns; ++column) {
        LVITEMW cell{};
        cell.iSubItem = column;
        cell.pszText = texts[static_cast<std::size_t>(column)].data();
        SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
    }
}

std::vector<std::vector<std::wstring>> ReportRows(HWND list)
{
    std::vector<std::vector<std::wstring>> rows;
    const auto count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    const int columns = ColumnCount(list);
    for (int row = 0; row < count; ++row) {
        std::vector<std::wstring> cells;
        // Every row is read cell by cell through CellText, so each text is limited to its buffer.
        for (int column = 0; column < columns; ++column)
            cells.push_back(CellText(list, row, column));
        rows.push_back(std::move(cells));
    }
    return rows;
}

}  // namespace quivo::ui
