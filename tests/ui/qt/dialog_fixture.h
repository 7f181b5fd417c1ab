// Helpers for tests of the main dialog's widgets.
#pragma once

#include <QWidget>

#include <vector>

#include "res/control_id.h"
#include "ui/qt/quivo_dlg.h"

namespace quivo::ui::testing {

/// The widget of a control cast to its class; nullptr when it is missing or of another class.
template <class Widget>
Widget* ControlOf(const CQuivoDlg& dialog, res::ControlId id)
{
    return qobject_cast<Widget*>(dialog.Control(id));
}

/// The tab order as Tab visits the controls from the port list on.
inline std::vector<int> TabOrderFrom(QWidget* first)
{
    std::vector<int> ids;
    QWidget* widget = first;
    do {
        const QVariant id = widget->property("controlId");
        if (id.isValid() && (widget->focusPolicy() & Qt::TabFocus) && widget->isVisibleTo(widget->window()))
            ids.push_back(id.toInt());
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return ids;
}

}  // namespace quivo::ui::testing
