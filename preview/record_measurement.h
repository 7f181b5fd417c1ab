// A strong-motion record measured as a whole: its instrumental intensity by the agency's
// method with its class, its peak accelerations, and the real-time intensity course a unit on
// the ground would have followed through it, for the preview.
#pragma once

#include <string>

#include "preview/intensity_course.h"
#include "preview/jma_intensity.h"
#include "preview/strong_motion_record.h"

namespace quivo::preview {

struct RecordMeasurement {
    InstrumentalIntensity intensity;
    std::string intensityClass;  // the shown intensity's class in the dialog's class table: "5強"
    PeakAccelerations peaks;
    IntensityCourse course;  // the real-time course, named for the record, that keeps its site, start and intensity
    int realtimeMax = 0;     // the course's highest value, tenths
};

/// Measures `record`.
RecordMeasurement MeasureRecord(const StrongMotionRecord& record);

}  // namespace quivo::preview
