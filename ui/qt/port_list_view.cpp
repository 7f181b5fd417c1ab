// How the port list shows what is known of each port beside its name.
#include "ui/qt/port_list_view.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>

namespace quivo::ui {
namespace {

QString DescribedEntry(const QString& name, const QString& description)
{
    return description.isEmpty() ? name : name + QStringLiteral(" — ") + description;
}

// Draws a drop-down entry as its name and description; the closed list draws the name only.
class DescribedEntryDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = DescribedEntry(option->text, index.data(kPortDescriptionRole).toString());
    }
};

void FollowSelection(QComboBox& list)
{
    list.setToolTip(list.currentData(kPortDescriptionRole).toString());
}

void FitDropDown(QComboBox& list)
{
    const QFontMetrics metrics(list.font());
    int widest = 0;
    for (int i = 0; i < list.count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(DescribedEntry(
                                      list.itemText(i), list.itemData(i, kPortDescriptionRole).toString())));
    // Room for the frame, the item's margins and a scroll bar.
    list.view()->setMinimumWidth(widest + 4 * metrics.averageCharWidth() + 24);
}

}  // namespace

void ShowPortDescriptions(QComboBox& list)
{
    list.setItemDelegate(new DescribedEntryDelegate(&list));
    QObject::connect(&list, &QComboBox::currentIndexChanged, &list, [&list] { FollowSelection(list); });
    QObject::connect(list.model(), &QAbstractItemModel::dataChanged, &list, [&list] {
        FollowSelection(list);
        FitDropDown(list);
    });
    QObject::connect(list.model(), &QAbstractItemModel::modelReset, &list, [&list] { FitDropDown(list); });
}

}  // namespace quivo::ui
