// The main dialog's message boxes, shown with QMessageBox.
#include "ui/qt/dialog_message_boxes.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>

namespace quivo::ui {
namespace {

QMessageBox::StandardButtons ButtonsOf(panel::BoxButtons buttons)
{
    switch (buttons) {
    case panel::BoxButtons::Ok:
        return QMessageBox::Ok;
    case panel::BoxButtons::YesNo:
    case panel::BoxButtons::YesNoDefaultNo:
        return QMessageBox::Yes | QMessageBox::No;
    case panel::BoxButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton DefaultOf(panel::BoxButtons buttons)
{
    switch (buttons) {
    case panel::BoxButtons::YesNo:
        return QMessageBox::Yes;
    case panel::BoxButtons::YesNoDefaultNo:
        return QMessageBox::No;
    case panel::BoxButtons::YesNoCancel:
        return QMessageBox::Cancel;
    case panel::BoxButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// Qt lets Escape and the close box answer a Yes/No box with No. A question whose No means
// "quit without writing" must be answered on purpose, so a Yes/No question takes neither;
// a question with キャンセル takes both as its cancel, which sends nothing.
class OwnedBox final : public QMessageBox {
public:
    OwnedBox(panel::BoxButtons buttons, const QString& caption, const QString& text, QWidget* owner)
        : QMessageBox(QMessageBox::NoIcon, caption, text, ButtonsOf(buttons), owner),
          withoutCancel_(buttons == panel::BoxButtons::YesNo || buttons == panel::BoxButtons::YesNoDefaultNo)
    {
        setTextFormat(Qt::PlainText);
        if (buttons != panel::BoxButtons::Ok)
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

panel::BoxAnswer DialogMessageBoxes::Show(const std::string& text, const std::string& caption,
                                          panel::BoxButtons buttons)
{
    OwnedBox box(buttons, QString::fromStdString(caption), QString::fromStdString(text), &owner_);
    // A window made while its owner is disabled starts disabled too.
    box.setEnabled(true);
    const int pressed = box.exec();
    if (buttons == panel::BoxButtons::Ok)
        return panel::BoxAnswer::Ok;
    if (pressed == QMessageBox::Yes)
        return panel::BoxAnswer::Yes;
    return pressed == QMessageBox::No || buttons != panel::BoxButtons::YesNoCancel ? panel::BoxAnswer::No
                                                                                   : panel::BoxAnswer::Cancel;
}

}  // namespace quivo::ui
