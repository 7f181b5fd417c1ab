// quivo's dialog with its signal handling as the program has it, driven at once as a user
// would drive it; the tests signal this process or watch what the unit receives.
//   stop_driver PORT               the read button, "開始しますか?" answered Yes
//   stop_driver PORT a-test END    A's 実行, its question answered Yes, then END: escape (Escape
//                                  on the dialog), quit-no (終了 answered いいえ) or wait (the
//                                  test signals the program)
// Each box is answered from the script of its run (OK once the script is done), and its text
// is written to standard error.
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <deque>
#include <string>

#include "ui/qt/quivo_dlg.h"
#include "ui/qt/stop_signals.h"

namespace {

using quivo::res::ControlId;

void ClickButton(quivo::ui::CQuivoDlg& dialog, ControlId button)
{
    qobject_cast<QPushButton*>(dialog.Control(button))->click();
}

}  // namespace

int main(int argc, char** argv)
{
    using namespace quivo::ui;
    const std::string action = argc > 2 ? argv[2] : "read";
    const std::string end = argc > 3 ? argv[3] : "";
    if (argc < 2 || (action != "read" && action != "a-test") ||
        (action == "a-test" && end != "escape" && end != "quit-no" && end != "wait")) {
        std::fputs("usage: stop_driver PORT [a-test escape|quit-no|wait]\n", stderr);
        return 2;
    }
    if (const int error = CatchStopSignals(); error != 0) {
        std::fprintf(stderr, "stop_driver: %s\n", std::strerror(error));
        return 3;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    CQuivoDlg dialog(argv[1]);
    DialogEndOnStop endOnStop(dialog);

    std::deque<QMessageBox::StandardButton> presses{QMessageBox::Yes};
    if (end == "quit-no")
        presses.push_back(QMessageBox::No);
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A box answered is hidden at once, before the next one is made.
        if (box == nullptr || !box->isVisible())
            return;
        std::fprintf(stderr, "box: %s\n", box->text().toStdString().c_str());
        QMessageBox::StandardButton press = QMessageBox::Ok;
        if (!presses.empty()) {
            press = presses.front();
            presses.pop_front();
        }
        box->button(press)->click();
    });
    QTimer::singleShot(0, [&] {
        answer.start(5);
        if (action == "read") {
            ClickButton(dialog, ControlId::DownloadButton);
            return;
        }
        ClickButton(dialog, ControlId::ATestRunButton);
        if (end == "escape") {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &escape);
        } else if (end == "quit-no") {
            ClickButton(dialog, ControlId::QuitButton);
        }
    });
    dialog.exec();
    return ExitStatusAfterStop();
}
