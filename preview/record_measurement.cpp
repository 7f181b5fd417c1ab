// A strong-motion record measured as a whole.
#include "preview/record_measurement.h"

#include <algorithm>

#include "preview/realtime_intensity.h"
#include "res/intensity_class.h"

namespace quivo::preview {

// The intensity, the peaks and the course are each measured from the same record. The course is
// then tagged with the record's site, start, intensity in hundredths and class. An empty course,
// as a record without samples gives, leaves realtimeMax at 0, and a class IntensityClassOf cannot
// find becomes "".
RecordMeasurement MeasureRecord(const StrongMotionRecord& record)
{
    RecordMeasurement measurement;
    measurement.intensity = MeasureJmaIntensity(record);
    measurement.intensityClass = res::IntensityClassOf(TenthsText(measurement.intensity.shown)).value_or("");
    measurement.peaks = MeasurePeaks(record);
    measurement.course = RealtimeIntensityCourse(record);
    measurement.course.record =
        CourseRecord{record.site, record.start, measurement.intensity.hundredths, measurement.intensityClass};
    const std::vector<int>& samples = measurement.course.samples;
    measurement.realtimeMax = samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
    return measurement;
}

}  // namespace quivo::preview
