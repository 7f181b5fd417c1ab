// The child window of the preview window that shows the picture, or why there is none, with
// scroll bars when the picture is larger than the window (a laptop's screen).
#pragma once

#include <windows.h>

#include "preview/panel_preview.h"

namespace quivo::ui {

/// Creates the view as a child of `parent`, showing nothing yet. UI thread only.
HWND CreatePreviewPictureView(HWND parent);

/// Shows `shown`, at the place scrolled to as far as it reaches; `shown` must live until the
/// next call or the view's end.
void ShowInPictureView(HWND view, const preview::PanelPreview& shown);

}  // namespace quivo::ui
