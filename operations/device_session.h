// What every operation on the unit shares: the port named by the port list, opened for
// the length of one operation, and the way a failure is told to the user.
#pragma once

#include <string>

#include "link/serial_port.h"
#include "operations/dialog_context.h"
#include "operations/operation.h"
#include "operations/outcome.h"
#include "protocol/device_error_messages.h"

namespace quivo::operations {

/// The port configuration every operation uses: the chosen port at 115200 baud, 8N1.
platform::PortConfig DevicePortConfig(const UnitView& unit);

/// Closes the port when the operation ends, on every path, also after a failed open
/// (a failed open can leave the port half open).
class PortSession {
public:
    explicit PortSession(link::SerialPort& port) : port_(port) {}
    ~PortSession();
    PortSession(const PortSession&) = delete;
    PortSession& operator=(const PortSession&) = delete;

    /// Opens the port the user chose.
    bool Open(const UnitView& unit);

private:
    link::SerialPort& port_;
    bool openCalled_ = false;
};

/// Shows a failure's message under the operation's caption, with an OK button; the
/// operation ends with it.
Outcome ShowDeviceError(DialogContext& context, protocol::DeviceError error, Operation operation);

/// Asks a Yes/No question of `kind` with the given default button; true only for Yes.
bool AskYes(DialogContext& context, QuestionKind kind, const std::string& question, const std::string& caption,
            BoxButtons buttons);

/// The end of an operation whose question was answered No.
Outcome Declined(const std::string& question, const std::string& caption);

/// Shows an OK box that ends the operation with `kind`.
Outcome Tell(DialogContext& context, OutcomeKind kind, const std::string& text, const std::string& caption);

/// Tells the progress watcher, if any, how far a step has come.
void ReportProgress(const DialogContext& context, ProgressStep step, std::size_t done, std::size_t total);

/// True when a stop was asked for; the operation then sends no further command.
bool StopRequested(const DialogContext& context);

/// Ends an operation stopped before the unit entered PC mode: nothing was sent.
Outcome StoppedBeforePcMode(DialogContext& context, Operation operation);

/// Ends an operation stopped in PC mode: sends EXIT (a failure to send it is shown as
/// PcModeReleaseFailed), then tells what was done, `done`, and that it stopped.
Outcome StopInPcMode(DialogContext& context, Operation operation, const std::string& done);

}  // namespace quivo::operations
