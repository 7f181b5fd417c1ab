// How large the main dialog may be on a screen smaller than its template.
#include "panel/dialog_fit.h"

#include <algorithm>

namespace quivo::panel {

DialogFit FitDialog(Extent content, Extent room, int bar)
{
    DialogFit fit;
    // A vertical bar narrows the room, which may then call for a horizontal one, and so on
    // once more at most.
    for (int pass = 0; pass < 2; ++pass) {
        fit.verticalBar = content.height > room.height - (fit.horizontalBar ? bar : 0);
        fit.horizontalBar = content.width > room.width - (fit.verticalBar ? bar : 0);
    }
    const int width = content.width + (fit.verticalBar ? bar : 0);
    const int height = content.height + (fit.horizontalBar ? bar : 0);
    fit.client = {std::max(std::min(width, room.width), bar), std::max(std::min(height, room.height), bar)};
    return fit;
}

}  // namespace quivo::panel
