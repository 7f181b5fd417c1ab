// The short operations of the main dialog: PC-mode release, clearing the maximum, deleting
// the history, and the relay and buzzer tests. None shows the wait notice or reports
// success; failures are shown under the operation's caption.
#pragma once

#include "operations/dialog_context.h"
#include "operations/outcome.h"
#include "operations/test_outputs.h"

namespace quivo::operations {

/// Sends "EXIT\r" without entering PC mode first ("PCモード解除").
Outcome ReleasePcMode(DialogContext& context);
/// Asks, reads the maximum and the history for the work record ("HIST\r"), then "CLR\r"; the
/// view then shows the maximum cleared. Nothing is erased when the read fails.
Outcome ClearMaximum(DialogContext& context);
/// As ClearMaximum, with "DEL\r"; the view then shows no history.
Outcome DeleteHistory(DialogContext& context);
/// Asks, then switches `output` on for a test.
Outcome StartOutputTest(DialogContext& context, Output output);
/// Switches `output` off.
Outcome StopOutputTest(DialogContext& context, Output output);

}  // namespace quivo::operations
