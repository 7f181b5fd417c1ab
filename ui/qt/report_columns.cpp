// Columns of the report-style lists.
#include "ui/qt/report_columns.h"

#include <QHeaderView>
#include <QTableWidget>

namespace quivo::ui {

void InsertReportColumns(QTableWidget& list, std::span<const res::ReportColumn> columns)
{
    list.setColumnCount(static_cast<int>(columns.size()));
    int column = 0;
    for (const res::ReportColumn& each : columns) {
        auto* heading =
            new QTableWidgetItem(QString::fromUtf8(each.heading.data(), static_cast<qsizetype>(each.heading.size())));
        heading->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        list.setHorizontalHeaderItem(column, heading);
        list.horizontalHeader()->resizeSection(column, each.widthPixels);
        ++column;
    }
}

}  // namespace quivo::ui
