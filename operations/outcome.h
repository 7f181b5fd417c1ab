// What an operation did, as a value. The dialogs have already shown it in its boxes by the
// time it is returned; the command-line tool tells it in its own lines and exit status.
#pragma once

#include <optional>
#include <string>

#include "protocol/device_error_messages.h"

namespace quivo::operations {

enum class OutcomeKind {
    Done,                // went to its end; the quit button: the dialog is to end
    RefusedByRule,       // the check before a write showed its warning
    RefusedByUser,       // No to a question, or no file chosen
    PortNotOpened,       // the port did not open; the text ends with the system's reason
    PcModeRefused,       // the unit refused PC mode or did not answer: the error tells which
    CommunicationError,  // an exchange or the EXIT failed: the unit may still be in PC mode
    LocalFileError,      // a temporary file, or the file of an import or export
    Stopped,             // the stop request ended it; with PcModeReleaseFailed when its EXIT failed
};

struct Outcome {
    OutcomeKind kind = OutcomeKind::Done;
    /// The failure whose fixed message was shown, where one was.
    std::optional<protocol::DeviceError> error{};
    /// The box that tells the outcome as it was shown: a failure's message (before the stop
    /// notice, when a stop's EXIT failed), a notice, or the question answered No. Empty when
    /// none was shown: a short operation that went through, a file choice cancelled.
    std::string text{};
    std::string caption{};

    bool Done() const { return kind == OutcomeKind::Done; }
};

}  // namespace quivo::operations
