// quivo's dialog with its signal handling as the program has it, with a read started at
// once: the read button clicked and "開始しますか?" answered Yes, as a user would. The stop
// tests signal this process while the read talks to the unit.
//   stop_driver PORT
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include "ui/qt/quivo_dlg.h"
#include "ui/qt/stop_signals.h"

int main(int argc, char** argv)
{
    using namespace quivo::ui;
    if (argc != 2) {
        std::fputs("usage: stop_driver PORT\n", stderr);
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

    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        answer.stop();
        box->button(QMessageBox::Yes)->click();
    });
    QTimer::singleShot(0, [&] {
        answer.start(5);
        qobject_cast<QPushButton*>(dialog.Control(quivo::panel::ControlId::DownloadButton))->click();
    });
    dialog.exec();
    return ExitStatusAfterStop();
}
