// The Japan Meteorological Agency's instrumental intensity of a strong-motion record, and
// the peak accelerations beside it.
#pragma once

#include <array>

#include "preview/intensity_course.h"
#include "preview/strong_motion_record.h"

namespace quivo::preview {

/// An intensity as the agency gives it: 2 log10 a + 0.94, rounded at the third decimal
/// (hundredths) and cut below the first (the shown intensity, in tenths like a course).
struct InstrumentalIntensity {
    double a = 0;        // gal: the filtered vector acceleration reached for 0.3 s in all
    int hundredths = 0;  // 515 for 5.15
    Tenths shown = 0;    // 51 for 5.1
};

/// The intensity of `a` gal. The unit's scale starts at 0.0, so weaker shaking (a below
/// about 0.34 gal, and a still record) gives 0.00.
InstrumentalIntensity IntensityOfAcceleration(double a);

/// How many samples at `rate` make 0.3 s: a sample stands for 1/rate of a second.
std::size_t SamplesInThreeTenths(double rate);

/// The record's instrumental intensity by the agency's method: each component through the
/// agency's filters in the frequency domain, the vector sum, and the acceleration reached
/// for 0.3 s in all.
InstrumentalIntensity MeasureJmaIntensity(const StrongMotionRecord& record);

struct PeakAccelerations {
    std::array<double, 3> components{};  // gal, the largest magnitude of each, in the order of kComponents
    double vector = 0;                   // gal, the largest magnitude of the three as one vector
};

/// The record's peak accelerations, unfiltered.
PeakAccelerations MeasurePeaks(const StrongMotionRecord& record);

}  // namespace quivo::preview
