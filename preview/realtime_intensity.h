// The intensity a unit on the ground would follow during a strong-motion record: the
// real-time intensity of the approximating filter, at the record's own rate, as a course
// of the behaviour preview, one value per 0.1 s from the record's start.
#pragma once

#include "preview/behaviour_assumptions.h"
#include "preview/intensity_course.h"
#include "preview/strong_motion_record.h"

namespace quivo::preview {

/// How long the window is over which the running value takes the agency's 0.3 s.
inline constexpr double kRealtimeWindowSeconds = 3;

// The paper gives the filter; how the running value is read from the filtered vector
// acceleration is this preview's reading: at each moment, the a reached for 0.3 s in all
// within the last 3 s, as the agency takes it over a whole record. The window holds one and
// a half periods of the slowest shaking the intensity weighs fully (0.5 Hz, where the low cut
// sets in), so steady shaking reads as the agency's intensity (a 1 s window reads a long
// 0.5 Hz shaking 0.1 low); a longer one keeps the course up after the shaking has stopped.
inline constexpr Assumption kRealtimeIntensityWindow = {
    "RealtimeIntensityWindow",
    "地震記録からの震度は、近似フィルター (功刀ほか、2013年) "
    "を通した3成分の合成加速度が直前の3秒間に合計0.3秒以上達した値から、"
    "気象庁の計測震度と同じ式で0.1秒ごとに求めます。"};

/// The record's real-time intensity course, named for the record, in tenths from 0.0 to 9.9.
IntensityCourse RealtimeIntensityCourse(const StrongMotionRecord& record);

}  // namespace quivo::preview
