// What an operation did, as a value. The dialogs have already shown it in its boxes by the
// time it is returned; the command-line tool tells it in its own lines and exit status.
#pragma once

#include <cstddef>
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
    NotKept,             // a write the unit stored, but reading it back found values it did not keep
};

/// How far a write came: what was written to the port and what the unit answered, also
/// when the write ended early.
struct WriteCourse {
    std::size_t setCount = 0;      // the set commands the write was to send
    std::size_t setsSent = 0;      // written to the port
    std::size_t setsAnswered = 0;  // of those, answered by the unit (refusals too)
    bool saveSent = false;
    bool saveStored = false;  // the unit answered SAVE with OK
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
    /// A write's course, from the moment it opened the port.
    std::optional<WriteCourse> write{};

    bool Done() const { return kind == OutcomeKind::Done; }
};

}  // namespace quivo::operations
