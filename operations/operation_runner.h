// Runs an operation of the main dialog off its front-end's thread, so that the dialog and the
// wait notice stay painted while the operation waits on the unit. Both dialogs run theirs
// here; what differs between them is behind their FrontEnd.
#pragma once

#include <functional>
#include <string>

#include "link/serial_port.h"
#include "operations/dialog_context.h"
#include "operations/front_end.h"
#include "operations/start_values.h"

namespace quivo::operations {

/// The operation runs on a worker thread; every call it makes to the front-end's controls,
/// boxes, file dialogs, wait notices, report and job forms and browser is carried to the front-end's
/// thread and runs there, in the operation's order, while that thread keeps serving its
/// windows. The user's input to the dialog is held back until the operation has ended, and a
/// click that reaches a handler all the same finds a run under way and runs nothing. The
/// serial link is used by the worker alone while the operation runs.
///
/// After the program's stop (the front-end's ProgramStopRequest) the operation stops between
/// two exchanges; the boxes it shows from then on are not shown but written to standard error
/// (a question taken as No), and the front-end is told to end the dialog once the operation
/// has ended. The front-end's thread only.
class OperationRunner {
public:
    /// `frontEnd`, `port` and `startValues` outlive the runner; `startDirectory` is where
    /// the file dialogs open, with its trailing separator.
    OperationRunner(FrontEnd& frontEnd, link::SerialPort& port, std::string startDirectory, StartValues* startValues);

    /// Runs `operation` to its end and returns then; false, without running it, while
    /// another operation runs.
    bool Run(const std::function<void(DialogContext&)>& operation);

private:
    FrontEnd& frontEnd_;
    link::SerialPort& port_;
    std::string startDirectory_;
    StartValues* startValues_;
    bool running_ = false;
};

}  // namespace quivo::operations
