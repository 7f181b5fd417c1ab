// Lets the user reach all of a dialog that the screen's work area cannot hold.
#pragma once

#include <windows.h>

namespace quivo::ui {

// The scroll state is the window's own (its scroll bars' ranges and positions), so these
// keep none.

/// Fits `dialog`, whose template's client area is `width` × `height` dialog units, into the
/// work area of its monitor, moving it inside when needed. Where the template does not fit (a
/// laptop at 150 %), the dialog gets scroll bars that move its controls; the layout stays the
/// template's. Call once the dialog exists and again after its DPI changed.
void FitToWorkArea(HWND dialog, int width, int height);

/// Scrolls for the dialog's own scroll bars and the mouse wheel; true when the message was
/// one of those. A control's scroll messages (a spin's) are left to the dialog.
bool OnScrollMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

/// Scrolls the least that brings `control`, a child of `dialog`, whole into view (as far as
/// it fits), so that the keyboard's focus never rests on a control out of sight.
void ScrollIntoView(HWND dialog, HWND control);

/// Scrolls back to the template's origin, as the dialog manager expects before it scales
/// the controls for a new DPI.
void ScrollHome(HWND dialog);

}  // namespace quivo::ui
