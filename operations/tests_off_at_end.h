// The tests still running when the dialog ends: a relay a test closed keeps the building's
// equipment switched, and the buzzer sounding, until the unit is told otherwise, and the
// dialog is the only one that knows the test runs.
#pragma once

#include "operations/dialog_context.h"
#include "operations/outcome.h"

namespace quivo::operations {

/// Run before the dialog ends, however it ends (終了 with either answer, Escape, the
/// program's stop, the end of the user's session). Every output whose stop button is enabled
/// gets its stop command, all in one PC-mode session, and the user is told which outputs were
/// switched off. Done when none was running or each stop was answered: the dialog may end.
/// Otherwise what failed, told with the outputs that may still be on and how to switch them
/// off; the dialog is to stay open unless the program is stopping. A stop request does not
/// stop this: switching off is what a stop needs done first.
Outcome SwitchOffRunningTests(DialogContext& context);

}  // namespace quivo::operations
