// The main dialog on screens smaller than its template: its size and its scroll bars.
#include <gtest/gtest.h>

#include "panel/dialog_fit.h"

namespace quivo::panel {
namespace {

TEST(DialogFit, TakesTheRoomThereIsAndScrollsWhatDoesNotFit)
{
    constexpr int kBar = 17;
    // The main dialog's client size at 150 % (Wine: 1301 × 1113 with its frame).
    constexpr Extent kContent{1295, 1080};
    struct Case {
        const char* name;
        Extent room;
        DialogFit fit;
    };
    const Case cases[] = {
        {"fits_whole", {1920, 1200}, {kContent, false, false}},
        {"fits_exactly", kContent, {kContent, false, false}},
        {"150_percent_on_1920x1080", {1914, 1010}, {{1295 + kBar, 1010}, false, true}},
        {"too_low_and_the_bar_makes_it_too_wide", {1300, 1000}, {{1300, 1000}, true, true}},
        {"too_narrow_and_the_bar_makes_it_too_low", {1000, 1090}, {{1000, 1090}, true, true}},
        {"too_narrow_only", {1000, 1200}, {{1000, 1080 + kBar}, true, false}},
        {"too_low_only", {1360, 700}, {{1295 + kBar, 700}, false, true}},
        {"no_room_at_all", {0, 0}, {{kBar, kBar}, true, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitDialog(kContent, c.room, kBar), c.fit) << c.name;
}

}  // namespace
}  // namespace quivo::panel
