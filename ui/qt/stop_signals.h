// SIGINT, SIGTERM and SIGHUP to the dialog program: an operation under way stops as
// quivo-cli's do (after the exchange under way, EXIT sent if the unit is in PC mode, the
// port closed), then the dialog ends and the program exits as a shell reports the signal.
#pragma once

#include <QObject>

#include "operations/stop_request.h"

class QDialog;
class QSocketNotifier;

namespace quivo::ui {

/// The program's stop request, set by the signals once CatchStopSignals ran; operations look
/// at it between two exchanges with the unit.
const operations::StopRequest& ProgramStop();

/// Passes the signals to ProgramStop from now on. Call before any thread is started (before
/// the QApplication is made). 0, or the error code.
int CatchStopSignals();

/// The program's exit status once the dialog has ended: 128 plus the signal's number after
/// a stop, else 0.
int ExitStatusAfterStop();

/// Ends `dialog` once a signal has arrived: the boxes and file dialogs over it are closed
/// unanswered (a question as No), and an operation under way ends first (the main dialog's
/// reject does nothing while one runs). Make it after the QApplication, on its thread; a
/// signal that came before is acted on at once.
class DialogEndOnStop final : public QObject {
    Q_OBJECT

public:
    explicit DialogEndOnStop(QDialog& dialog);
    ~DialogEndOnStop() override;

private:
    void OnStop();

    QDialog& dialog_;
    QSocketNotifier* notifier_;
};

}  // namespace quivo::ui
