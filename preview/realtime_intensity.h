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

/// The record's real-time intensity course, named for the record, in tenths from 0.0 to 9.9.
IntensityCourse RealtimeIntensityCourse(const StrongMotionRecord& record);

}  // namespace quivo::preview
