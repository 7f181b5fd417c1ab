// Report-style list views: columns and rows of the history list and the intensity classes.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "res/report_tables.h"

namespace quivo::ui {

/// Inserts the columns, all left-aligned, their widths scaled from 96 dots per inch to the
/// list's own.
void InsertReportColumns(HWND list, std::span<const res::ReportColumn> columns);

/// Sets the columns' widths anew for `dpi`, as when the list's window has moved to a monitor
/// of another DPI (the dialog manager scales the controls, not the columns of a list).
void ScaleReportColumns(HWND list, std::span<const res::ReportColumn> columns, UINT dpi);

/// Adds a row at the end: the first cell as the item's text (no state, image or parameter),
/// the others as its sub-items, as far as the list has columns.
void AppendReportRow(HWND list, const std::vector<std::wstring>& cells);

/// The texts of every row, cell by cell, as the list shows them.
std::vector<std::vector<std::wstring>> ReportRows(HWND list);

}  // namespace quivo::ui
