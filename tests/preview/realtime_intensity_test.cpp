// The real-time intensity course of a record: within 0.1 of the agency's intensity at its
// peak, one value per 0.1 s, following the shaking down again, at the record's own rate.
#include <gtest/gtest.h>

#include <algorithm>

#include "preview/jma_intensity.h"
#include "preview/realtime_intensity.h"
#include "tests/preview/record_files.h"

namespace quivo::test {
namespace {

using preview::StrongMotionRecord;

int Highest(const preview::IntensityCourse& course)
{
    return *std::max_element(course.samples.begin(), course.samples.end());
}

TEST(RealtimeIntensity, PeaksWithinATenthOfTheAgencysIntensityOfTheWorkedExample)
{
    StrongMotionRecord record;
    preview::RecordFault fault;
    ASSERT_TRUE(preview::ReadStrongMotionRecord({YonagoCsv()}, record, fault)) << fault.what;
    const preview::IntensityCourse course = preview::RealtimeIntensityCourse(record);
    EXPECT_EQ(course.name, record.name);
    EXPECT_EQ(course.fileStart, 0);
    EXPECT_EQ(course.samples.size(), 3000u);  // 300 s, the last sample at 299.99 s
    EXPECT_NEAR(Highest(course), preview::MeasureJmaIntensity(record).shown, 1);
    EXPECT_EQ(course.samples.front(), 0);
}

TEST(RealtimeIntensity, PeaksWithinATenthOfTheAgencysIntensityOfSteadyShaking)
{
    for (double hertz : {0.5, 1.0, 2.0, 5.0}) {
        const StrongMotionRecord record = TurningShaking(hertz, 100, 20);
        const int jma = static_cast<int>(preview::MeasureJmaIntensity(record).shown);
        EXPECT_NEAR(Highest(preview::RealtimeIntensityCourse(record)), jma, 1) << hertz << " Hz";
    }
}

// The window: 0.3 s of the last 3 s, so a burst's intensity holds for 3 s after its
// strongest part, and is gone 3 s after its end and the filter's ringing (well under 1 s).
TEST(RealtimeIntensity, FallsBackOnceTheShakingIsOutOfTheWindow)
{
    // Eased in over 0 to 1 s, full from 1 to 2 s, eased out to 3 s.
    const preview::IntensityCourse course = preview::RealtimeIntensityCourse(TurningShaking(2, 200, 3));
    const int peak = Highest(course);
    ASSERT_GE(peak, 40);
    EXPECT_EQ(course.samples[45], peak);  // 4.5 s: the window still holds 1.5 to 2 s
    EXPECT_EQ(course.samples[70], 0);     // 7.0 s
}

TEST(RealtimeIntensity, IsTheSameAtEveryRateOfTheRecord)
{
    const int at100 = Highest(preview::RealtimeIntensityCourse(TurningShaking(1, 100, 20, 100)));
    for (double rate : {50.0, 80.0, 200.0, 1000.0}) {
        const preview::IntensityCourse course = preview::RealtimeIntensityCourse(TurningShaking(1, 100, 20, rate));
        EXPECT_EQ(course.samples.size(), 300u) << rate;  // 30 s, one value per 0.1 s
        EXPECT_NEAR(Highest(course), at100, 1) << rate << " Hz";
    }
}

TEST(RealtimeIntensity, StaysWithinTheCoursesScale)
{
    const preview::IntensityCourse course = preview::RealtimeIntensityCourse(TurningShaking(1, 1e7, 5));
    EXPECT_EQ(Highest(course), preview::kHighestCourseIntensity);
}

}  // namespace
}  // namespace quivo::test
