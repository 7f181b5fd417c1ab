// Where a window that goes with the main dialog stands: beside it, where the screen allows.
#pragma once

namespace quivo::panel {

/// A window's or a screen area's place, in screen pixels; right and bottom exclusive.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;

    bool operator==(const ScreenPoint&) const = default;
};

/// The top-left corner for a window `width` × `height` (its frame included) beside `owner` in
/// `work` (the screen's work area): to the owner's right when it fits there, else to its left,
/// else against the work area's right edge, over the owner; level with the owner's top, moved
/// up or down to stay inside the work area as far as it can.
ScreenPoint PlaceBeside(const ScreenRect& owner, int width, int height, const ScreenRect& work);

}  // namespace quivo::panel
