// The main dialog's message boxes, shown with QMessageBox.
#include "ui/qt/dialog_message_boxes.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>

namespace quivo::ui {
namespace {

// Qt lets Escape and the close box answer a Yes/No box with No. A question whose No means
// "quit without writing" must be answered on purpose, so a question takes neither.
class OwnedBox final : public QMessageBox {
public:
    OwnedBox(panel::BoxButtons buttons, const QString& caption, const QString& text, QWidget* owner)
        : QMessageBox(QMessageBox::NoIcon, caption, text,
                      buttons != panel::BoxButtons::Ok ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, owner),
          question_(buttons != panel::BoxButtons::Ok)
    {
        setTextFormat(Qt::PlainText);
        if (question_) {
            setDefaultButton(buttons == panel::BoxButtons::YesNoDefaultNo ? QMessageBox::No : QMessageBox::Yes);
            setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        }
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (question_ && event->matches(QKeySequence::Cancel))
            return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override
    {
        if (question_ && event->spontaneous())
            event->ignore();
        else
            QMessageBox::closeEvent(event);
    }

private:
    bool question_;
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
    return pressed == QMessageBox::Yes ? panel::BoxAnswer::Yes : panel::BoxAnswer::No;
}

}  // namespace quivo::ui
