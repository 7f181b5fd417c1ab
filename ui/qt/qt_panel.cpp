// The panel interface over the main dialog's real widgets.
#include "ui/qt/qt_panel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

#include "ui/qt/display_text.h"
#include "ui/qt/port_list_view.h"
#include "ui/qt/spin_button_ctrl.h"

namespace quivo::ui {
namespace {

// What the core set, kept beside the shown text: edits and cells show texts without their
// line feeds, but the core reads back exactly what it wrote.
constexpr char kExactText[] = "exactText";
constexpr int kExactTextRole = Qt::UserRole;

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

}  // namespace

QtPanel::QtPanel(QWidget& dialog, TemplateControls controls) : dialog_(dialog), controls_(std::move(controls)) {}

QWidget* QtPanel::Control(res::ControlId id) const
{
    const auto found = controls_.find(static_cast<int>(id));
    return found == controls_.end() ? nullptr : found->second;
}

template <class Widget>
Widget* QtPanel::As(res::ControlId id) const
{
    return qobject_cast<Widget*>(Control(id));
}

int QtPanel::Checked(res::ControlId box) const
{
    const auto* button = As<QAbstractButton>(box);
    return button != nullptr && button->isChecked() ? 1 : 0;
}

void QtPanel::SetChecked(res::ControlId box, bool ticked)
{
    if (auto* button = As<QAbstractButton>(box))
        button->setChecked(ticked);
}

int QtPanel::Selection(res::ControlId list) const
{
    const auto* combo = As<QComboBox>(list);
    return combo == nullptr ? -1 : combo->currentIndex();
}

void QtPanel::SetSelection(res::ControlId list, int position)
{
    if (auto* combo = As<QComboBox>(list))
        combo->setCurrentIndex(position >= 0 && position < combo->count() ? position : -1);
}

std::int32_t QtPanel::SpinPosition(res::ControlId spin) const
{
    const auto* control = As<CSpinButtonCtrl>(spin);
    return control == nullptr ? 0 : control->GetPos32();
}

void QtPanel::SetSpinPosition(res::ControlId spin, std::int32_t position)
{
    if (auto* control = As<CSpinButtonCtrl>(spin))
        control->SetPos32(position);
}

bool QtPanel::Enabled(res::ControlId control) const
{
    const QWidget* widget = Control(control);
    return widget != nullptr && widget->isEnabledTo(&dialog_);
}

void QtPanel::SetEnabled(res::ControlId control, bool enabled)
{
    if (QWidget* widget = Control(control))
        widget->setEnabled(enabled);
}

std::string QtPanel::Text(res::ControlId control) const
{
    if (const auto* combo = As<QComboBox>(control))
        return Utf8(combo->currentText());
    if (const auto* edit = As<QLineEdit>(control)) {
        // The exact text counts only while the edit still shows it; typing replaces it.
        const QVariant exact = edit->property(kExactText);
        if (exact.isValid() && DisplayText(exact.toString().toStdString()) == edit->text())
            return Utf8(exact.toString());
        return Utf8(edit->text());
    }
    if (const auto* button = As<QAbstractButton>(control))
        return Utf8(button->text());
    return {};
}

void QtPanel::SetText(res::ControlId control, const std::string& text)
{
    // A drop-down list shows only its items; it takes no other text.
    if (auto* edit = As<QLineEdit>(control)) {
        edit->setProperty(kExactText, QString::fromStdString(text));
        edit->setText(DisplayText(text));
    } else if (auto* button = As<QAbstractButton>(control)) {
        button->setText(DisplayText(text));
    }
}

std::vector<std::string> QtPanel::Items(res::ControlId list) const
{
    std::vector<std::string> items;
    if (const auto* combo = As<QComboBox>(list))
        for (int i = 0; i < combo->count(); ++i)
            items.push_back(Utf8(combo->itemText(i)));
    return items;
}

void QtPanel::SetItems(res::ControlId list, const std::vector<std::string>& items)
{
    if (auto* combo = As<QComboBox>(list)) {
        combo->clear();
        for (const std::string& item : items)
            combo->addItem(QString::fromStdString(item));
        combo->setCurrentIndex(-1);
    }
}

std::vector<std::string> QtPanel::ItemDescriptions(res::ControlId list) const
{
    std::vector<std::string> descriptions;
    if (const auto* combo = As<QComboBox>(list))
        for (int i = 0; i < combo->count(); ++i)
            descriptions.push_back(Utf8(combo->itemData(i, kPortDescriptionRole).toString()));
    return descriptions;
}

void QtPanel::SetItemDescriptions(res::ControlId list, const std::vector<std::string>& descriptions)
{
    if (auto* combo = As<QComboBox>(list))
        for (int i = 0; i < combo->count(); ++i)
            combo->setItemData(i,
                               static_cast<std::size_t>(i) < descriptions.size()
                                   ? QString::fromStdString(descriptions[static_cast<std::size_t>(i)])
                                   : QString(),
                               kPortDescriptionRole);
}

std::vector<std::vector<std::string>> QtPanel::Rows(res::ControlId list) const
{
    std::vector<std::vector<std::string>> rows;
    if (const auto* table = As<QTableWidget>(list)) {
        for (int row = 0; row < table->rowCount(); ++row) {
            std::vector<std::string> cells;
            for (int column = 0; column < table->columnCount(); ++column) {
                const QTableWidgetItem* cell = table->item(row, column);
                cells.push_back(cell == nullptr ? std::string{} : Utf8(cell->data(kExactTextRole).toString()));
            }
            rows.push_back(std::move(cells));
        }
    }
    return rows;
}

void QtPanel::DeleteAllRows(res::ControlId list)
{
    if (auto* table = As<QTableWidget>(list))
        table->setRowCount(0);
}

void QtPanel::AppendRow(res::ControlId list, const std::vector<std::string>& cells)
{
    auto* table = As<QTableWidget>(list);
    if (table == nullptr)
        return;
    const int row = table->rowCount();
    table->insertRow(row);
    const int columns = std::min(static_cast<int>(cells.size()), table->columnCount());
    for (int column = 0; column < columns; ++column) {
        auto* cell = new QTableWidgetItem(DisplayText(cells[static_cast<std::size_t>(column)]));
        cell->setData(kExactTextRole, QString::fromStdString(cells[static_cast<std::size_t>(column)]));
        // Like a list view without full-row selection: only the first column selects the row.
        if (column > 0)
            cell->setFlags(Qt::ItemIsEnabled);
        table->setItem(row, column, cell);
    }
}

}  // namespace quivo::ui
