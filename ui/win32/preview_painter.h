// The behaviour preview's picture painted with GDI.
#pragma once

#include <windows.h>

#include "preview/preview_picture.h"

namespace quivo::ui {

/// Paints `picture` on `context` with its top left at (left, top).
void PaintPicture(HDC context, const preview::Picture& picture, int left, int top);

}  // namespace quivo::ui
