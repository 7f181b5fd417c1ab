// The operations a button of the main dialog runs, in one table: each with its button, the
// caption of its boxes, the kind of question it asks first, its name in the work record and
// on the command line, and the function that does it. The dialogs run a click's operation
// from here, the command line runs its commands' operations from here, and the work record
// names them from here.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "operations/dialog_context.h"
#include "operations/operation.h"
#include "operations/outcome.h"
#include "operations/test_outputs.h"
#include "res/control_id.h"

namespace quivo::operations {

struct OperationEntry {
    Operation operation;
    res::ControlId button;
    /// The caption of its error boxes: the name of the dialog's handler of its button (the
    /// buzzer test's boxes carry the C release relay test's, as the dialog has always had it).
    std::string_view caption;
    /// The kind of the question it asks before it does anything; nothing when it asks none.
    std::optional<QuestionKind> question;
    /// Its name in the work record ("read", "test"); empty for an operation the record does
    /// not keep (an import touches no unit; an export is kept, for a job's checklist counts
    /// an export of the values read as their backup).
    std::string_view recordName;
    /// The output a test switches, and whether on.
    std::optional<Output> output;
    bool switchesOn;
    /// Its command on the command line ("read", "test a on").
    std::string_view command;
    Outcome (*run)(DialogContext& context);
};

/// Every operation, in the order of Operation.
std::span<const OperationEntry> Operations();

/// The row of `operation`.
const OperationEntry& EntryOf(Operation operation);

/// The operation behind a button; nothing for a button without one (the quit button, the
/// port list's refill and the class table are the dialog's own).
const OperationEntry* OperationOfButton(res::ControlId button);

/// The operation that switches `output` on or off.
const OperationEntry& TestOperation(Output output, bool on);

}  // namespace quivo::operations
