// Where the checklist window stands beside the main dialog.
#include "panel/window_beside.h"

#include <gtest/gtest.h>

namespace quivo::panel {
namespace {

// With a 1920-wide work area and a 300-wide window: a right edge of 900 leaves room, 1620 fits
// exactly (1620+300=1920), 1700 falls left to 700−300=400, and left 100 fits neither side
// (100−300<0), so x becomes 1620.
TEST(PlaceBeside, RightWhenItFitsElseLeftElseAgainstTheRightEdge)
{
    const ScreenRect work{0, 0, 1920, 1040};
    struct Case {
        const char* name;
        ScreenRect owner;
        int width, height;
        ScreenPoint expected;
    };
    // Vertically, a top of 900 with height 400 would end at 1300, past 1040, so y becomes 640; a
    // top of −30 rises to 0.
    const Case cases[] = {
        {"room to the right", {100, 50, 900, 700}, 300, 400, {900, 50}},
        {"right edge reached exactly", {100, 50, 1620, 700}, 300, 400, {1620, 50}},
        {"no room right: left", {700, 50, 1700, 700}, 300, 400, {400, 50}},
        {"room on neither side: against the right edge", {100, 50, 1800, 700}, 300, 400, {1620, 50}},
        {"low owner: moved up to stay inside", {100, 900, 900, 1000}, 300, 400, {900, 640}},
        {"owner above the work area: moved down", {100, -30, 900, 700}, 300, 400, {900, 0}},
        {"taller than the work area: at its top", {100, 50, 900, 700}, 300, 1200, {900, 0}},
        {"wider than the work area: at its left", {100, 50, 900, 700}, 2000, 400, {0, 50}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceBeside(c.owner, c.width, c.height, work), c.expected) << c.name;
}

}  // namespace
}  // namespace quivo::panel
