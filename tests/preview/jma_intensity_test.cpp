// The agency's instrumental intensity: its worked example, the same record in the K-NET form,
// steady shakings whose intensity follows from the filters' gain alone, and the edges.
#include <gtest/gtest.h>

#include "preview/jma_intensity.h"
#include "tests/preview/record_files.h"

namespace quivo::test {
namespace {

using preview::InstrumentalIntensity;
using preview::StrongMotionRecord;

StrongMotionRecord Read(const std::vector<std::string>& paths)
{
    StrongMotionRecord record;
    preview::RecordFault fault;
    EXPECT_TRUE(preview::ReadStrongMotionRecord(paths, record, fault)) << fault.what;
    return record;
}

// The agency gives a = 127.85 gal and 5.1 for this record; its a is that of the record's own
// resolution and rounding, which the published 0.001 gal leave about 0.07 gal apart.
TEST(JmaIntensity, HoldsToTheAgencysWorkedExample)
{
    const InstrumentalIntensity intensity = preview::MeasureJmaIntensity(Read({YonagoCsv()}));
    EXPECT_NEAR(intensity.a, 127.85, 0.1);
    EXPECT_EQ(intensity.hundredths, 515);
    EXPECT_EQ(intensity.shown, 51);
}

TEST(JmaIntensity, IsTheSameForTheKnetCopyOfTheRecord)
{
    const InstrumentalIntensity csv = preview::MeasureJmaIntensity(Read({YonagoCsv()}));
    const InstrumentalIntensity knet = preview::MeasureJmaIntensity(Read({YonagoStem()}));
    EXPECT_NEAR(knet.a, csv.a, 0.001);
    EXPECT_EQ(knet.hundredths, csv.hundredths);
    EXPECT_EQ(knet.shown, csv.shown);
}

// The three filters' gain at `hertz`, as the agency writes them.
double AgencyFilterGain(double hertz)
{
    const double y = hertz / 10;
    const double highCut =
        std::pow(1 + 0.694 * std::pow(y, 2) + 0.241 * std::pow(y, 4) + 0.0557 * std::pow(y, 6) +
                     0.009664 * std::pow(y, 8) + 0.00134 * std::pow(y, 10) + 0.000155 * std::pow(y, 12),
                 -0.5);
    return std::sqrt(1 / hertz) * highCut * std::sqrt(1 - std::exp(-std::pow(hertz / 0.5, 3)));
}

// A shaking that turns steadily keeps its vector at one length, the amplitude times the
// filters' gain: that length is a, reached for far more than 0.3 s. (The eased ends add a
// little of the neighbouring frequencies: a comes out up to 0.2 % high.)
TEST(JmaIntensity, OfSteadyShakingIsThatOfTheFiltersGain)
{
    for (double hertz : {0.5, 1.0, 2.0, 5.0}) {
        const double a = 100 * AgencyFilterGain(hertz);
        const InstrumentalIntensity intensity = preview::MeasureJmaIntensity(TurningShaking(hertz, 100, 20, 100, 4));
        EXPECT_NEAR(intensity.a, a, a * 3e-3) << hertz << " Hz";
        EXPECT_NEAR(intensity.hundredths, std::lround((2 * std::log10(a) + 0.94) * 100), 1) << hertz << " Hz";
    }
}

TEST(JmaIntensity, RoundsAtTheThirdDecimalAndCutsBelowTheFirst)
{
    // 2 log10 a + 0.94 = 5.1534 for a = 127.85; 4.9951 for a = 100 * 10^0.02755 (rounds up to 5.00).
    EXPECT_EQ(preview::IntensityOfAcceleration(127.85).hundredths, 515);
    EXPECT_EQ(preview::IntensityOfAcceleration(127.85).shown, 51);
    const InstrumentalIntensity nearFive = preview::IntensityOfAcceleration(100 * std::pow(10, 0.02755));
    EXPECT_EQ(nearFive.hundredths, 500);
    EXPECT_EQ(nearFive.shown, 50);
    EXPECT_EQ(preview::IntensityOfAcceleration(100 * std::pow(10, 0.0269)).shown, 49);
}

TEST(JmaIntensity, OfAStillOrTooShortRecordIsZero)
{
    StrongMotionRecord still = TurningShaking(1, 0, 5);
    EXPECT_EQ(preview::MeasureJmaIntensity(still).hundredths, 0);
    // 29 samples at 100 Hz never make 0.3 s.
    StrongMotionRecord shortRecord = TurningShaking(1, 100, 1);
    for (auto& component : shortRecord.accelerations)
        component.resize(29, 100.0);
    EXPECT_EQ(preview::MeasureJmaIntensity(shortRecord).a, 0);
    EXPECT_EQ(preview::SamplesInThreeTenths(100), 30u);
    EXPECT_EQ(preview::SamplesInThreeTenths(128), 39u);
}

TEST(PeakAccelerations, AreTheLargestMagnitudesUnfiltered)
{
    StrongMotionRecord record;
    record.rate = 100;
    record.accelerations = {std::vector<double>{1, -30, 2}, {4, 40, -5}, {-6, 0, 7}};
    const preview::PeakAccelerations peaks = preview::MeasurePeaks(record);
    EXPECT_EQ(peaks.components, (std::array<double, 3>{30, 40, 7}));
    EXPECT_DOUBLE_EQ(peaks.vector, 50);
}

}  // namespace
}  // namespace quivo::test
