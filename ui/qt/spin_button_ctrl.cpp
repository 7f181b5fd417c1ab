// CSpinButtonCtrl: the up-down control attached to a set-time field.
#include "ui/qt/spin_button_ctrl.h"

#include <QKeyEvent>
#include <QToolButton>

#include <algorithm>

#include "settings/decimal_text.h"
#include "ui/qt/num_edit.h"

namespace quivo::ui {
namespace {

QToolButton* ArrowButton(Qt::ArrowType arrow, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

CSpinButtonCtrl::CSpinButtonCtrl(QWidget* parent)
    : QWidget(parent), up_(ArrowButton(Qt::UpArrow, this)), down_(ArrowButton(Qt::DownArrow, this))
{
    setFocusPolicy(Qt::NoFocus);
    up_->setAccessibleName(QStringLiteral("増やす"));
    down_->setAccessibleName(QStringLiteral("減らす"));
    connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
    connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
}

void CSpinButtonCtrl::SetBuddy(CNumEdit* buddy)
{
    buddy_ = buddy;
    QRect field = buddy->geometry();
    field.setWidth(field.width() - width());
    buddy->setGeometry(field);
    move(field.right() + 1, field.top());
    resize(width(), field.height());
    buddy->installEventFilter(this);
}

void CSpinButtonCtrl::SetRange32(std::int32_t lower, std::int32_t upper)
{
    lower_ = lower;
    upper_ = upper;
}

std::int32_t CSpinButtonCtrl::GetPos32() const
{
    const std::int32_t held = buddy_ == nullptr ? lower_ : settings::ParseDecimal(buddy_->text().toStdString());
    return std::clamp(held, lower_, upper_);
}

void CSpinButtonCtrl::SetPos32(std::int32_t position)
{
    if (buddy_ != nullptr)
        buddy_->setText(QString::number(std::clamp(position, lower_, upper_)));
}

void CSpinButtonCtrl::Step(int delta)
{
    // Widen before adding, so a step at the 32-bit limit cannot overflow.
    const std::int64_t next = std::int64_t{GetPos32()} + delta;
    SetPos32(static_cast<std::int32_t>(std::clamp<std::int64_t>(next, lower_, upper_)));
}

bool CSpinButtonCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == buddy_ && event->type() == QEvent::KeyPress && isEnabled()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CSpinButtonCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

}  // namespace quivo::ui
