// Writing the panel's parameters to the unit, from button 1010 and from the quit button.
#pragma once

#include "operations/dialog_context.h"

namespace quivo::operations {

/// The temporary file the parameters pass through on their way to the unit.
inline constexpr const char* kUploadFile = "~upload.txt";

/// Checks the panel's rules, asks, then sends the seventeen set commands, "SAVE\r" and
/// "EXIT\r". 1 when every set command was answered and EXIT was written, 0 otherwise
/// (a broken rule, No, or any failure, each already shown to the user).
int Upload(DialogContext& context);

/// Button 1010 "装置への書き込み".
void OnBnClickedButtonUpload(DialogContext& context);

/// Quit button "終了": offers a write first. True when the dialog is to end: after No, or
/// after a write that went through to its completion message.
bool OnBnClickedOk(DialogContext& context);

}  // namespace quivo::operations
