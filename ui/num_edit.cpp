// CNumEdit: the set-time field, which keeps a whole number within its bounds.
#include "num_edit.h"

#include <QRegularExpressionValidator>

#include "decimal_text.h"

namespace quivo::ui {

CNumEdit::CNumEdit(QWidget* parent) : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
}

void CNumEdit::OnKillFocus()
{
    std::int32_t value = panel::ParseDecimal(text().toStdString());
    if (value < m_nMin)
        value = m_nMin;
    if (value > m_nMax)
        value = m_nMax;
    setText(QString::number(value));
}

void CNumEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    OnKillFocus();
}

}  // namespace quivo::ui
