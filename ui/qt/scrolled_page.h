// Lets the user reach all of a dialog that the screen's available area cannot hold.
#pragma once

#include <QDialog>

namespace quivo::ui {

/// A page for the template's items inside a scroll area that fills `dialog`; the area takes
/// no focus, so the tab order stays the template's.
QWidget& ScrolledPage(QDialog& dialog);

/// Sizes `dialog` (fixed) to show `page` whole where its screen's available area holds it,
/// and otherwise to the room there is, the scroll area's bars reaching the rest; the layout
/// stays the template's, below the menu bar the dialog's layout holds, if any. Call again once the
/// dialog is shown, when its frame is known.
void FitToScreen(QDialog& dialog, const QWidget& page);

}  // namespace quivo::ui
