// How large the main dialog may be on a screen smaller than its template, and which scroll
// bars then let the user reach all of it.
#pragma once

namespace quivo::panel {

struct Extent {
    int width = 0;
    int height = 0;

    bool operator==(const Extent&) const = default;
};

struct DialogFit {
    Extent client;  // the dialog's client area, scroll bars included
    bool horizontalBar = false;
    bool verticalBar = false;

    bool operator==(const DialogFit&) const = default;
};

/// The client area for `content` (the template's client size) in `room` (the largest client
/// area the screen's work area leaves, after the window's frame and caption), with `bar` the
/// thickness of a scroll bar. Content that fits is shown whole with no bar; otherwise the
/// dialog takes what room there is and a bar scrolls each direction that does not fit,
/// counting the room the other bar takes. A room smaller than a bar still gets one bar's size.
DialogFit FitDialog(Extent content, Extent room, int bar);

}  // namespace quivo::panel
