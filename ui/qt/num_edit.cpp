// CNumEdit: the set-time field, which keeps a whole number within its bounds.
#include "ui/qt/num_edit.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QValidator>

#include <algorithm>

#include "panel/num_edit_rule.h"

namespace quivo::ui {

// Qt runs every change of the text through the validator, typed or pasted alike. A key may
// add digits only; a paste is the user's whole number (" 12", "12 秒", "-5"), so it is taken
// and turned into the number the field would keep on losing the focus, rather than dropped.
class CNumEdit::EntryValidator final : public QValidator {
public:
    explicit EntryValidator(CNumEdit& edit) : QValidator(&edit), edit_(edit) {}

    State validate(QString& input, int& pos) const override
    {
        if (edit_.m_bPasting) {
            input = edit_.Limited(input);
            pos = static_cast<int>(input.size());
            return Acceptable;
        }
        const bool digits = std::all_of(input.cbegin(), input.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        return digits ? Acceptable : Invalid;
    }

private:
    CNumEdit& edit_;
};

CNumEdit::CNumEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new EntryValidator(*this));
}

QString CNumEdit::Limited(const QString& text) const
{
    return QString::number(panel::KeptNumber(text.toStdString(), m_nMin, m_nMax));
}

void CNumEdit::OnKillFocus()
{
    setText(Limited(text()));
}

void CNumEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // The field's own context menu takes the focus only while it is open, and its items act
    // on the field's selection, which setting the text would drop.
    if (event->reason() != Qt::PopupFocusReason)
        OnKillFocus();
}

void CNumEdit::keyPressEvent(QKeyEvent* event)
{
    QScopedValueRollback<bool> pasting(m_bPasting, event->matches(QKeySequence::Paste));
    QLineEdit::keyPressEvent(event);
}

void CNumEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the X11 selection.
    QScopedValueRollback<bool> pasting(m_bPasting, event->button() == Qt::MiddleButton);
    QLineEdit::mouseReleaseEvent(event);
}

void CNumEdit::dropEvent(QDropEvent* event)
{
    // Digits dragged within the field are moved, not pasted: the move inserts, then removes
    // the old selection by its place, which a limited text would no longer match.
    QScopedValueRollback<bool> pasting(m_bPasting, event->source() != this);
    QLineEdit::dropEvent(event);
}

void CNumEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The paste item is known by its connection to paste(): Qt 6.4 makes it by name, and the
    // pointer form covers a Qt that makes it by pointer.
    for (QAction* action : menu->actions())
        if (disconnect(action, SIGNAL(triggered()), this, SLOT(paste())) ||
            disconnect(action, &QAction::triggered, this, &QLineEdit::paste))
            connect(action, &QAction::triggered, this, &CNumEdit::PasteAnything);
    menu->popup(event->globalPos());
}

void CNumEdit::PasteAnything()
{
    QScopedValueRollback<bool> pasting(m_bPasting, true);
    paste();
}

}  // namespace quivo::ui
