// Writing the panel's parameters to the unit, from UploadButton and from the quit button.
#pragma once

#include "operations/dialog_context.h"
#include "operations/outcome.h"
#include "operations/work_recorder.h"

namespace quivo::operations {

/// The temporary file the parameters pass through on their way to the unit.
inline constexpr const char* kUploadFile = "~upload.txt";

/// The check of the panel's rules before a write: Done when every rule holds; else
/// RefusedByRule with the warning it showed.
Outcome CheckBeforeWrite(const panel::Panel& panel, panel::MessageBoxes& boxes);

/// Checks the panel's rules, asks, then sends the seventeen set commands, "SAVE\r" and
/// "EXIT\r"; with `guardedWrite`, reads the unit's values into a dated backup first and reads
/// them back after SAVE. Done only when every set command was taken, the unit confirmed SAVE,
/// EXIT was written and (guarded) the unit gave back every value written; otherwise what ended
/// it (a broken rule, No, a refusal or a failure, NotKept for values the unit did not keep),
/// already shown to the user. The outcome tells how far the write came.
Outcome Upload(DialogContext& context);

/// UploadButton "装置への書き込み".
Outcome OnBnClickedButtonUpload(DialogContext& context);

/// Quit button "終了": offers a write first, with a way back to the dialog (Cancel, the
/// default, and Escape: nothing sent). The tests still running are switched off before the
/// dialog ends or the unit is written (SwitchOffRunningTests). Done when the dialog is to
/// end: after No (with nothing written), or after a write that went through to its
/// completion message; else what kept it open. The switch-off and the write each leave their
/// own record in `recorder`.
Outcome OnBnClickedOk(WorkRecorder& recorder, DialogContext& context);

}  // namespace quivo::operations
