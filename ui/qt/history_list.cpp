// Set-up of the history list (HistoryList): its columns, grid lines and row shading.
#include "ui/qt/history_list.h"

#include <QStyledItemDelegate>
#include <QTableWidget>

#include "panel/history_display.h"
#include "ui/qt/report_columns.h"

namespace quivo::ui {
namespace {

// The shade belongs to the row's place, not to its data: it is decided when the row is
// drawn, so rows refilled after a new read are shaded by their new places.
class ShadedRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (panel::IsShadedHistoryRow(index.row()))
            option->backgroundBrush = QColor(240, 240, 240);
    }
};

}  // namespace

void SetUpHistoryList(QTableWidget& list)
{
    InsertReportColumns(list, res::kHistoryColumns);
    list.setShowGrid(true);
    list.setItemDelegate(new ShadedRowDelegate(&list));
}

}  // namespace quivo::ui
