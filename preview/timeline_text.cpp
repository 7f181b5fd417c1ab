// The timeline in words.
#include "preview/timeline_text.h"

#include <utility>

namespace quivo::preview {

std::string IntervalText(Lane lane, const Interval& interval, Tenths start)
{
    // With an off time, both times are `start` plus the interval's offsets; without one, the lane
    // reads as staying on until the cause's button is pressed.
    const std::string off = interval.off ? TenthsText(start + *interval.off) + "秒 OFF (" + interval.offCause + ")"
                                         : interval.offCause + "が押されるまでON";
    return std::string(LaneLabel(lane)) + "  " + TenthsText(start + interval.on) + "秒 " +
           (interval.again ? "再びON" : "ON") + " (" + interval.onCause + ") → " + off;
}

std::string IdleText(Lane lane, const Timeline& timeline)
{
    return std::string(LaneLabel(lane)) + "  ONにならない (" + timeline.IdleCause(lane) + ")";
}

std::string RecordText(const CourseRecord& record)
{
    return record.site + "  " + record.start + "  計測震度 " + HundredthsText(record.hundredths) + " (震度" +
           record.intensityClass + ")";
}

std::string RelaysText(int relays)
{
    std::string text;
    // The bits are tested in the order A, B, C and joined with "・", so a value with the A and C
    // bits set reads "A・C", and one with none reads "なし".
    for (const auto& [bit, letter] : {std::pair{kRelayA, "A"}, std::pair{kRelayB, "B"}, std::pair{kRelayC, "C"}})
        if (relays & bit)
            text += (text.empty() ? "" : "・") + std::string(letter);
    return text.empty() ? "なし" : text;
}

std::string EventText(const Timeline& timeline)
{
    return "地震の記録: 最大震度 " + TenthsText(timeline.maxIntensity) + "、動作したリレー " +
           RelaysText(timeline.relays);
}

}  // namespace quivo::preview
