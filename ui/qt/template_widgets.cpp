// Builds a dialog's widgets from its template.
#include "ui/qt/template_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <vector>

#include "panel/panel_template.h"
#include "ui/qt/app_icon.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/num_edit.h"
#include "ui/qt/spin_button_ctrl.h"

namespace quivo::ui {
namespace {

using res::DialogItem;
using res::ItemKind;

QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect Place(const DialogItem& item, const DialogUnits& units)
{
    return units.Rect(item.x, item.y, item.cx, item.cy);
}

// The frame's line runs through the middle of its first text line, where its title (a label
// or a check box with an opaque background) sits on it.
QWidget* MakeFrame(QWidget& page, const DialogItem& item, const DialogUnits& units)
{
    auto* frame = new QFrame(&page);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    QRect place = Place(item, units);
    place.setTop(place.top() + units.CharHeight() / 2);
    frame->setGeometry(place);
    if (!item.text.empty()) {
        auto* title = new QLabel(QStringLiteral(" %1 ").arg(Text(item.text)), &page);
        title->setTextFormat(Qt::PlainText);
        title->setAutoFillBackground(true);
        title->adjustSize();
        title->move(units.X(item.x + 5), units.Y(item.y));
    }
    return frame;
}

QWidget* MakeLabel(QWidget& page, const DialogItem& item, const DialogUnits& units)
{
    auto* label = new QLabel(Text(item.text), &page);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QRect place = Place(item, units);
    place.setHeight(std::max(place.height(), units.CharHeight()));
    label->setGeometry(place);
    return label;
}

QWidget* MakeCheckBox(QWidget& page, const DialogItem& item, const DialogUnits& units)
{
    auto* box = new QCheckBox(Text(item.text), &page);
    // Opaque and only as wide as its text, so that on a frame it cuts the line like a title.
    box->setAutoFillBackground(true);
    const QRect place = Place(item, units);
    box->setGeometry(place.x(), place.y(), box->sizeHint().width(), place.height());
    return box;
}

QWidget* MakeDropList(QWidget& page, const DialogItem& item)
{
    auto* list = new QComboBox(&page);
    list->setEditable(false);
    for (const std::string& text : panel::ListItems(static_cast<res::ControlId>(item.id)))
        list->addItem(QString::fromStdString(text));
    list->setCurrentIndex(-1);
    return list;
}

QWidget* MakeReportList(QWidget& page, const DialogUnits& units)
{
    auto* list = new QTableWidget(&page);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectItems);
    list->setSortingEnabled(false);
    list->setWordWrap(false);
    list->setCornerButtonEnabled(false);
    // Tab leaves the list for the next control, as in any other dialog control.
    list->setTabKeyNavigation(false);
    list->verticalHeader()->hide();
    list->verticalHeader()->setMinimumSectionSize(1);
    list->verticalHeader()->setDefaultSectionSize(units.CharHeight() + 4);
    QHeaderView* header = list->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return list;
}

QWidget* MakeIcon(QWidget& page, const DialogItem& item, const DialogUnits& units)
{
    auto* icon = new QLabel(&page);
    icon->setPixmap(AppIcon().pixmap(32, 32));
    icon->setGeometry(units.X(item.x), units.Y(item.y), 32, 32);
    return icon;
}

QWidget* MakeItem(QWidget& page, const DialogItem& item, const DialogUnits& units, CNumEdit*& lastField)
{
    switch (item.kind) {
    case ItemKind::GroupFrame:
        return MakeFrame(page, item, units);
    case ItemKind::Label:
        return MakeLabel(page, item, units);
    case ItemKind::CheckBox:
        return MakeCheckBox(page, item, units);
    case ItemKind::DropList:
        return MakeDropList(page, item);
    case ItemKind::NumEdit:
        lastField = new CNumEdit(&page);
        return lastField;
    case ItemKind::Spin: {
        auto* spin = new CSpinButtonCtrl(&page);
        spin->resize(units.X(item.cx), units.Y(item.cy));
        if (lastField != nullptr)
            spin->SetBuddy(lastField);
        return spin;
    }
    case ItemKind::PushButton:
    case ItemKind::DefaultPushButton: {
        auto* button = new QPushButton(Text(item.text), &page);
        button->setDefault(item.kind == ItemKind::DefaultPushButton);
        return button;
    }
    case ItemKind::ReadOnlyEdit: {
        auto* edit = new QLineEdit(&page);
        edit->setReadOnly(true);
        edit->setAlignment(Qt::AlignCenter);
        return edit;
    }
    case ItemKind::TextEdit:
        return new QLineEdit(&page);
    case ItemKind::NoteEdit: {
        auto* edit = new QPlainTextEdit(&page);
        edit->setTabChangesFocus(true);
        return edit;
    }
    case ItemKind::ReportList:
        return MakeReportList(page, units);
    case ItemKind::Icon:
        return MakeIcon(page, item, units);
    }
    return nullptr;
}

// Kinds whose geometry the template gives as it stands; the others place themselves.
bool TakesTemplatePlace(ItemKind kind)
{
    return kind != ItemKind::GroupFrame && kind != ItemKind::Label && kind != ItemKind::CheckBox &&
           kind != ItemKind::Spin && kind != ItemKind::Icon;
}

// Qt's accessibility bridge on Linux gives a drop-down list its current item as its name,
// so the group and label reach the screen reader as its description there.
void Name(QWidget& widget, const DialogItem& item)
{
    const QString name = Text(item.accessibleName.empty() ? item.text : item.accessibleName);
    if (name.isEmpty())
        return;
    widget.setAccessibleName(name);
    if (item.kind == ItemKind::DropList)
        widget.setAccessibleDescription(name);
}

bool IsTabStop(ItemKind kind)
{
    return kind != ItemKind::GroupFrame && kind != ItemKind::Label && kind != ItemKind::Spin && kind != ItemKind::Icon;
}

}  // namespace

QFont TemplateFont()
{
    return QFont(Text(res::kDialogFontFace), res::kDialogFontPointSize);
}

TemplateControls BuildTemplate(QDialog& dialog, const res::DialogTemplate& dialogTemplate)
{
    return BuildTemplate(dialog, dialog, dialogTemplate);
}

TemplateControls BuildTemplate(QDialog& dialog, QWidget& page, const res::DialogTemplate& dialogTemplate)
{
    dialog.setFont(TemplateFont());
    page.setFont(TemplateFont());
    dialog.setWindowTitle(Text(dialogTemplate.caption));
    const DialogUnits units(dialog.font());
    page.setFixedSize(units.Size(dialogTemplate.cx, dialogTemplate.cy));

    TemplateControls controls;
    std::vector<QWidget*> tabStops;
    std::vector<std::pair<QLabel*, int>> labels;
    CNumEdit* lastField = nullptr;
    for (const DialogItem& item : dialogTemplate.items) {
        QWidget* widget = MakeItem(page, item, units, lastField);
        if (TakesTemplatePlace(item.kind))
            widget->setGeometry(Place(item, units));
        Name(*widget, item);
        if (item.labelFor != res::kStaticId)
            labels.emplace_back(qobject_cast<QLabel*>(widget), item.labelFor);
        if (item.id != res::kStaticId) {
            widget->setObjectName(QStringLiteral("control%1").arg(item.id));
            widget->setProperty("controlId", item.id);
            controls[item.id] = widget;
        }
        if (IsTabStop(item.kind))
            tabStops.push_back(widget);
    }
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(tabStops[i - 1], tabStops[i]);
    // A label names its control for screen readers (the "labelled by" relation); the
    // labels hold no '&', so this adds no access key.
    for (const auto& [label, id] : labels)
        label->setBuddy(controls.at(id));
    return controls;
}

int ControlIdOf(const QWidget* widget)
{
    const QVariant id = widget->property("controlId");
    return id.isValid() ? id.toInt() : res::kStaticId;
}

}  // namespace quivo::ui
