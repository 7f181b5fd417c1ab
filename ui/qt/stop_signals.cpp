// SIGINT, SIGTERM and SIGHUP to the dialog program.
#include "ui/qt/stop_signals.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/process/stop_events.h"

namespace quivo::ui {
namespace {

operations::StopRequest programStop;
// The signal handler wakes the dialog's thread through this pipe: a write is all a handler
// may do, and the thread may be waiting in a box's event loop or an operation's.
int wakeRead = -1;
int wakeWrite = -1;

void OnStopSignal(int reason)
{
    programStop.Request(reason);
    const int saved = errno;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(wakeWrite, &byte, 1);
    errno = saved;
}

void DrainWakePipe()
{
    char bytes[64];
    while (::read(wakeRead, bytes, sizeof bytes) > 0) {
    }
}

}  // namespace

const operations::StopRequest& ProgramStop()
{
    return programStop;
}

int CatchStopSignals()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return errno;
    wakeRead = ends[0];
    wakeWrite = ends[1];
    return platform::CatchStopEvents(OnStopSignal);
}

int ExitStatusAfterStop()
{
    return programStop.Requested() ? 128 + programStop.Reason() : 0;
}

DialogEndOnStop::DialogEndOnStop(QDialog& dialog)
    : dialog_(dialog), notifier_(new QSocketNotifier(wakeRead, QSocketNotifier::Read, this))
{
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        DrainWakePipe();
        OnStop();
    });
    if (programStop.Requested())
        QMetaObject::invokeMethod(this, &DialogEndOnStop::OnStop, Qt::QueuedConnection);
}

DialogEndOnStop::~DialogEndOnStop() = default;

void DialogEndOnStop::OnStop()
{
    // The operation's boxes and file dialogs: it sees the stop once they return.
    while (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        if (box == &dialog_)
            break;
        box->reject();
        if (box == QApplication::activeModalWidget())
            break;
    }
    // The main dialog ignores this while an operation runs: the runner ends it once the
    // operation has ended.
    dialog_.reject();
}

}  // namespace quivo::ui
