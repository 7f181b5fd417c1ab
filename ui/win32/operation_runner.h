// Runs an operation of the core off the dialog's thread, so that the dialog and the wait
// notice stay painted while the operation waits on the unit.
#pragma once

#include <windows.h>

#include <functional>

#include "operations/carried_context.h"

namespace quivo::ui {

/// The operation runs on a worker thread; every call it makes to the panel, the boxes, the
/// file dialogs and the wait notice is carried to the dialog's thread (a message sent to the
/// dialog that carries the call) and runs there, in order, while that thread keeps
/// dispatching messages. User input to the dialog and its controls is dropped until the
/// operation has ended, and a click that reaches a handler all the same (a message sent by
/// another program) finds a run under way and is dropped too; boxes and file dialogs the
/// operation opens are windows of their own and take input as usual. The serial link is
/// used by the worker alone while the operation runs. UI thread only.
class OperationRunner {
public:
    /// `dialog`: the window whose input is held back, which must outlive the runner.
    explicit OperationRunner(HWND dialog);
    ~OperationRunner();
    OperationRunner(const OperationRunner&) = delete;
    OperationRunner& operator=(const OperationRunner&) = delete;

    /// Runs `operation` with `services` (used on the dialog's thread only)
    /// to its end and returns then; false, without running it, while another one runs.
    bool Run(const std::function<void(operations::DialogContext&)>& operation,
             const operations::DialogServices& services);
    bool Running() const { return running_; }
    /// Runs `call` on the dialog's thread and returns once it has run; from the worker, what
    /// it shows there stays in order with the operation's other calls.
    void Carry(const std::function<void()>& call) const;

private:
    static LRESULT CALLBACK DialogSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                           DWORD_PTR self);
    bool IsInputToDialog(const MSG& message) const;
    void DropQueuedInput() const;

    HWND dialog_;
    DWORD dialogThread_;
    bool running_ = false;
};

}  // namespace quivo::ui
