// A timeline written as the case table writes it, so that the model and the command
// line's JSON are compared with the same table.
#pragma once

#include <string>

#include "preview/behaviour_model.h"

namespace quivo::test {

/// "unused", or the lane's intervals "1.5-3.5 5.0-" ("" for none).
inline std::string LaneDescription(const preview::Timeline& timeline, preview::Lane lane)
{
    if (!timeline.Used(lane))
        return "unused";
    std::string text;
    for (const preview::Interval& interval : timeline.Of(lane))
        text += (text.empty() ? "" : " ") + preview::TenthsText(interval.on) + "-" +
                (interval.off ? preview::TenthsText(*interval.off) : "");
    return text;
}

/// "5.0 AC": the event's maximum and relays ("-" for none).
inline std::string EventDescription(int maxIntensity, const std::string& relays)
{
    return preview::TenthsText(maxIntensity) + " " + (relays.empty() ? "-" : relays);
}

}  // namespace quivo::test
