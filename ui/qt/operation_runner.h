// Runs an operation of the core off the dialog's thread, so that the dialog and the wait
// notice stay painted while the operation waits on the unit.
#pragma once

#include <QObject>

#include <functional>

#include "operations/carried_context.h"

class QWidget;

namespace quivo::ui {

/// The operation itself runs on a worker thread; every call it makes to the panel, the
/// boxes, the file dialogs and the wait notice is carried out on the dialog's thread, in
/// order, while that thread keeps processing events. User input to the dialog is dropped
/// until the operation has ended (message boxes and file dialogs it opens take input as
/// usual), so the order of questions, messages and effects is the operation's own.
/// The serial link is used by the worker alone while the operation runs.
///
/// The program's stop (a signal, stop_signals.h) stops the operation between two exchanges;
/// the boxes it shows after that are not shown but written to standard error, and the
/// dialog is ended once the operation has.
class OperationRunner : public QObject {
    Q_OBJECT

public:
    /// `dialog` is the window whose input is held back; the services are used on the
    /// dialog's thread only.
    OperationRunner(QWidget& dialog, operations::DialogServices services);
    ~OperationRunner() override;

    /// Runs `operation` to its end; returns on the dialog's thread once it has ended.
    void Run(const std::function<void(operations::DialogContext&)>& operation);

    /// Whether an operation is under way in any dialog. UI thread only.
    static bool AnyRunning();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& dialog_;
    operations::DialogServices services_;
    bool running_ = false;
};

}  // namespace quivo::ui
