// Columns of the report-style lists (the history list and the intensity class table).
#pragma once

#include <span>

#include "res/report_tables.h"

class QTableWidget;

namespace quivo::ui {

/// Inserts the columns, all left-aligned, with their widths in pixels.
void InsertReportColumns(QTableWidget& list, std::span<const res::ReportColumn> columns);

}  // namespace quivo::ui
