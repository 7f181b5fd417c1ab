// The main dialog's controls greyed as a whole while a wait notice is up, each keeping the
// enabled state the panel gives it: Windows does not grey the controls of a disabled dialog
// (Qt does), and the operation under the notice may change what is enabled.
#pragma once

#include <windows.h>

namespace quivo::ui {

/// Greys every control of `dialog`, keeping each one's own state beside it. The controls
/// stay greyed until ReleaseControls, whatever SetOwnEnabled asks meanwhile.
void GreyControls(HWND dialog);
/// Gives every greyed control of `dialog` its own state back.
void ReleaseControls(HWND dialog);

/// A control's own enabled state: what it shows, or while greyed what it will show after.
bool OwnEnabled(HWND control);
/// Sets a control's own enabled state; a greyed control shows it once released.
void SetOwnEnabled(HWND control, bool enabled);

}  // namespace quivo::ui
