// Runs an operation of the core off the dialog's thread.
#include "ui/qt/operation_runner.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QThread>
#include <QWidget>

#include <cstdio>
#include <thread>

#include "operations/carried_context.h"
#include "ui/qt/stop_signals.h"

namespace quivo::ui {
namespace {

// Runs `call` on the application's (the dialog's) thread and waits for it.
void OnUiThread(const std::function<void()>& call)
{
    if (QThread::currentThread() == qApp->thread())
        call();
    else
        QMetaObject::invokeMethod(qApp, call, Qt::BlockingQueuedConnection);
}

bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// After the program's stop nobody may be there to answer a box, and the program is to end:
// the box's text goes to standard error, a question is taken as No.
class BoxesAfterStop final : public panel::MessageBoxes {
public:
    explicit BoxesAfterStop(panel::MessageBoxes& boxes) : boxes_(boxes) {}

    panel::BoxAnswer Show(const std::string& text, const std::string& caption, panel::BoxButtons buttons) override
    {
        if (!ProgramStop().Requested())
            return boxes_.Show(text, caption, buttons);
        std::fprintf(stderr, "quivo: %s\n", text.c_str());
        return buttons == panel::BoxButtons::Ok ? panel::BoxAnswer::Ok : panel::BoxAnswer::No;
    }

    panel::BoxAnswer Ask(panel::QuestionKind kind, const std::string& text, const std::string& caption,
                         panel::BoxButtons buttons) override
    {
        return ProgramStop().Requested() ? Show(text, caption, buttons) : boxes_.Ask(kind, text, caption, buttons);
    }

private:
    panel::MessageBoxes& boxes_;
};

int runningOperations = 0;

}  // namespace

OperationRunner::OperationRunner(QWidget& dialog, operations::DialogServices services)
    : dialog_(dialog), services_(std::move(services))
{}

OperationRunner::~OperationRunner() = default;

void OperationRunner::Run(const std::function<void(operations::DialogContext&)>& operation)
{
    if (running_)
        return;
    running_ = true;
    ++runningOperations;
    BoxesAfterStop boxesAfterStop(services_.boxes);
    const operations::DialogServices services{services_.panel,       boxesAfterStop, services_.files,
                                              services_.notices,     services_.port, services_.startDirectory,
                                              services_.startValues, &ProgramStop()};

    qApp->installEventFilter(this);
    QEventLoop loop;
    std::thread worker([&] {
        operations::RunCarried(services, OnUiThread, operation);
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    qApp->removeEventFilter(this);
    running_ = false;
    --runningOperations;
    if (ProgramStop().Requested())
        QMetaObject::invokeMethod(&dialog_, "reject", Qt::QueuedConnection);
}

bool OperationRunner::AnyRunning()
{
    return runningOperations > 0;
}

bool OperationRunner::eventFilter(QObject* watched, QEvent* event)
{
    // Input meant for the dialog (or its children) is dropped; boxes and file dialogs the
    // operation opens are windows of their own and take input as usual.
    if (running_ && IsUserInput(event->type()) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->window() == &dialog_)
            return true;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quivo::ui
