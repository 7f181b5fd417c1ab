// Where a window that goes with the main dialog stands.
#include "panel/window_beside.h"

#include <algorithm>

namespace quivo::panel {

ScreenPoint PlaceBeside(const ScreenRect& owner, int width, int height, const ScreenRect& work)
{
    int x = owner.right;
    if (x + width > work.right)
        x = owner.left - width >= work.left ? owner.left - width : work.right - width;
    const int y = std::clamp(owner.top, work.top, std::max(work.top, work.bottom - height));
    return {std::max(x, work.left), y};
}

}  // namespace quivo::panel
