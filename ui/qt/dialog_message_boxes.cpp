// The main dialog's message boxes, shown with QMessageBox.
#include "ui/qt/dialog_message_boxes.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>

namespace quivo::ui {
namespace {

QMessageBox::StandardButtons ButtonsOf(operations::BoxButtons buttons)
{
    switch (buttons) {
    case operations::BoxButtons::Ok:
        return QMessageBox::Ok;
    case operations::BoxButtons::YesNo:
    case operations::BoxButtons::YesNoDefaultNo:
        return QMessageBox::Yes | QMessageBox::No;
    case operations::BoxButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton DefaultOf(operations::BoxButtons buttons)
{
    switch (buttons) {
    case operations::BoxButtons::YesNo:
        return QMessageBox::Yes;
    case operations::BoxButtons::YesNoDefaultNo:
        return QMessageBox::No;
    case operations::BoxButtons::YesNoCancel:
        return QMessageBox::Cancel;
    case operations::BoxButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// Qt lets Escape and the close box answer a Yes/No box with No. A question whose No means
// "quit without writing" must be answered on purpose, so a Yes/No question takes neither;
// a question with キャンセル takes both as its cancel, which sends nothing.
class OwnedBox final : public QMessageBox {
public:
    OwnedBox(operations::BoxButtons buttons, const QString& caption, const QString& text, QWidget* owner)
        : QMessageBox(QMessageBox::NoIcon, caption, text, ButtonsOf(buttons), owner),
          withoutCancel_(buttons == operations::BoxButtons::YesNo || buttons == operations::BoxButtons::YesNoDefaultNo)
    {
        setTextFormat(Qt::PlainText);
        if (buttons != operations::BoxButtons::Ok)
            setDefaultButton(DefaultOf(buttons));
        if (withoutCancel_)
            setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (withoutCancel_ && event->matches(QKeySequence::Cancel))
            return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (withoutCancel_ && event->spontaneous())
            event->ignore();
        else
            QMessageBox::closeEvent(event);
    }

private:
    bool withoutCancel_;
};

}  // namespace

operations::BoxAnswer DialogMessageBoxes::Show(const std::string& text, const std::string& caption,
                                               operations::BoxButtons buttons)
{
    OwnedBox box(buttons, QString::fromStdString(caption), QString::fromStdString(text), &owner_);
    // A window made while its owner is disabled starts disabled too.
    box.setEnabled(true);
    const int pressed = box.exec();
    if (buttons == operations::BoxButtons::Ok)
        return operations::BoxAnswer::Ok;
    if (pressed == QMessageBox::Yes)
        return operations::BoxAnswer::Yes;
    return pressed == QMessageBox::No || buttons != operations::BoxButtons::YesNoCancel ? operations::BoxAnswer::No
                                                                                        : operations::BoxAnswer::Cancel;
}

}  // namespace quivo::ui
