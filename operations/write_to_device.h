// Writing the settings to the unit, from the write button and from the quit button.
#pragma once

#include "operations/dialog_context.h"
#include "operations/outcome.h"
#include "operations/work_recorder.h"

namespace quivo::operations {

/// The temporary file the parameters pass through on their way to the unit.
inline constexpr const char* kUploadFile = "~upload.txt";

/// The check of the unit's rules before a write of `values`: Done when every rule holds; else
/// RefusedByRule with the warning it showed in a "警告" box.
Outcome CheckBeforeWrite(const settings::SettingsValues& values, MessageBoxes& boxes);

/// Checks the unit's rules on the settings held, asks, then sends the seventeen set commands, "SAVE\r" and
/// "EXIT\r"; with `guardedWrite`, reads the unit's values into a dated backup first and reads
/// them back after SAVE. Done only when every set command was taken, the unit confirmed SAVE,
/// EXIT was written and (guarded) the unit gave back every value written; otherwise what ended
/// it (a broken rule, No, a refusal or a failure, NotKept for values the unit did not keep),
/// already shown to the user. The outcome tells how far the write came.
Outcome WriteUnit(DialogContext& context);

/// Quit button "終了": offers a write first, with a way back to the dialog (Cancel, the
/// default, and Escape: nothing sent). The tests still running are switched off before the
/// dialog ends or the unit is written (SwitchOffRunningTests). Done when the dialog is to
/// end: after No (with nothing written), or after a write that went through to its
/// completion message; else what kept it open. The switch-off and the write each leave their
/// own record in `recorder`.
Outcome QuitDialog(WorkRecorder& recorder, DialogContext& context);

}  // namespace quivo::operations
