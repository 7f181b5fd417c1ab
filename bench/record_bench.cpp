// The measurement of a strong-motion record timed.
#include "bench/record_bench.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <string>

#include "bench/peak_memory.h"
#include "platform/process/cpu_time.h"
#include "preview/jma_intensity.h"
#include "preview/realtime_intensity.h"
#include "preview/strong_motion_record.h"

namespace quivo::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The goal: a ten-minute record measured in under a second.
constexpr double kGoalMilliseconds = 1000;
// Matches the header's "SAMPLING RATE= 100Hz": a ten-minute record is 60000 rows and an hour is
// 360000.
constexpr double kRate = 100;

// A made-up earthquake in the agency's CSV form, written row by row (never whole in memory,
// so that the figures are the measurement's own): still ground with 0.3 gal of noise, and
// from 120 s a shaking of four frequencies, each component its own phases, that rises over
// 5 s to about 200 gal, holds 20 s and dies away with a 15 s time constant.
void WriteRecord(const std::string& path, double minutes)
{
    // Binary mode keeps the rows' CR LF exactly as written on every platform.
    std::ofstream file(path, std::ios::binary);
    file << "SITE CODE= BENCH,0,0,0,0,0,0,0\r\n LAT.=    0.0000\r\n LON.=    0.0000\r\n SAMPLING RATE= 100Hz \r\n"
            " UNIT  = gal(cm/s/s) \r\nINITIAL TIME = 2026 12 17 12 00 00\r\n NS,EW,UD\r\n";
    // A fixed seed writes the same record on every call, so runs and the two lengths stay
    // comparable.
    std::mt19937 random(2026);
    std::normal_distribution<double> noise(0, 0.3);
    std::uniform_real_distribution<double> phase(0, 2 * std::numbers::pi);
    constexpr std::array<double, 4> kHertz = {0.7, 1.3, 2.9, 6.1};
    std::array<std::array<double, 4>, 3> phases{};
    for (auto& component : phases)
        for (double& p : component)
            p = phase(random);
    const auto samples = static_cast<std::size_t>(minutes * 60 * kRate);
    for (std::size_t i = 0; i < samples; ++i) {
        // t counts from the shaking's onset at 120 s. The envelope is 0.5 at t = 2.5, 1 from 5 to
        // 25, and exp(-1), about 0.37, at t = 40.
        const double t = static_cast<double>(i) / kRate - 120;
        const double envelope = t < 0 ? 0 : t < 5 ? t / 5 : t < 25 ? 1 : std::exp(-(t - 25) / 15);
        char row[96];
        std::array<double, 3> values{};
        for (std::size_t c = 0; c < values.size(); ++c) {
            double shaking = 0;
            for (std::size_t f = 0; f < kHertz.size(); ++f)
                shaking += std::sin(2 * std::numbers::pi * kHertz[f] * t + phases[c][f]);
            // Four sines sum to at most ±4. With amplitude 50 on NS and EW that gives about 200
            // gal, and 25 on UD halves the vertical. Noise is added before the onset too.
            values[c] = (c == 2 ? 25 : 50) * envelope * shaking + noise(random);
        }
        std::snprintf(row, sizeof row, "%.3f,%.3f,%.3f\r\n", values[0], values[1], values[2]);
        file << row;
    }
}

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct RecordRun {
    bool read = false;
    double readMs = 0, jmaMs = 0, realtimeMs = 0, peaksMs = 0, totalMs = 0, cpuMs = 0;
    int hundredths = 0;
    int realtimeMax = 0;
};

// totalMs runs from before the read to after the last stage, so it includes reading. cpuMs covers
// the same span. A refused read returns with only readMs set.
RecordRun MeasureRecord(const std::string& path)
{
    RecordRun run;
    const auto cpuStart = platform::ProcessCpuTime();
    const Clock::time_point start = Clock::now();
    preview::StrongMotionRecord record;
    preview::RecordFault fault;
    run.read = preview::ReadStrongMotionRecord({path}, record, fault);
    run.readMs = MillisecondsSince(start);
    if (!run.read) {
        std::printf("the bench's record was refused: %s:%d: %s\n", fault.file.c_str(), fault.line, fault.what.c_str());
        return run;
    }
    // Each stage restarts its own clock, so the stage times add up to roughly totalMs less the
    // gaps between stages.
    Clock::time_point stage = Clock::now();
    run.hundredths = preview::MeasureJmaIntensity(record).hundredths;
    run.jmaMs = MillisecondsSince(stage);
    stage = Clock::now();
    const preview::IntensityCourse course = preview::RealtimeIntensityCourse(record);
    run.realtimeMs = MillisecondsSince(stage);
    stage = Clock::now();
    // Called only to be timed; its result is not kept.
    preview::MeasurePeaks(record);
    run.peaksMs = MillisecondsSince(stage);
    run.totalMs = MillisecondsSince(start);
    run.cpuMs = std::chrono::duration<double, std::milli>(platform::ProcessCpuTime() - cpuStart).count();
    // realtimeMax starts at 0, so a course with no samples, or with only negative ones, reports 0.
    for (int tenths : course.samples)
        run.realtimeMax = std::max(run.realtimeMax, tenths);
    return run;
}

double Megabytes(std::size_t bytes)
{
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void PrintRun(const char* name, int repetition, const RecordRun& run, std::size_t peak)
{
    std::printf("%-7s %3d %9.1f %9.1f %11.1f %9.1f %9.1f %9.1f %8.1f %6.2f %5.1f  %s\n", name, repetition, run.readMs,
                run.jmaMs, run.realtimeMs, run.peaksMs, run.totalMs, run.cpuMs, Megabytes(peak), run.hundredths / 100.0,
                run.realtimeMax / 10.0,
                !run.read                         ? "FAILED"
                : run.totalMs < kGoalMilliseconds ? "ok"
                                                  : "missed goal");
}

}  // namespace

int RunRecordBench(int repeat)
{
    const std::string path = (std::filesystem::current_path() / "quivo-bench-record.csv").string();
    // The baseline peak is taken before any record is written. Writing goes row by row, so the
    // later peaks reflect the reading and measuring.
    const std::size_t startPeak = PeakResidentBytes();
    WriteRecord(path, 10);
    std::printf("%-7s %3s %9s %9s %11s %9s %9s %9s %8s %6s %5s  %s\n", "record", "#", "read ms", "jma ms",
                "realtime ms", "peaks ms", "total ms", "cpu ms", "peak MB", "I", "rt", "result");
    bool allMet = true;
    for (int repetition = 1; repetition <= repeat; ++repetition) {
        const RecordRun run = MeasureRecord(path);
        // The peak passed in is the process's highest so far, so it never falls from one row to
        // the next.
        PrintRun("10 min", repetition, run, PeakResidentBytes());
        std::fflush(stdout);
        allMet = allMet && run.read && run.totalMs < kGoalMilliseconds;
    }
    // Taken before the hour-long record is written, so it holds only what the ten-minute runs
    // reached.
    const std::size_t tenMinutesPeak = PeakResidentBytes();
    WriteRecord(path, 60);
    // The hour-long record is measured once and does not count toward the goal or the exit status.
    const RecordRun hour = MeasureRecord(path);
    PrintRun("60 min", 1, hour, PeakResidentBytes());
    const std::size_t hourPeak = PeakResidentBytes();
    // The record file is deleted only after both lengths have been measured.
    std::filesystem::remove(path);
    std::printf(
        "peak memory over the bench's start: 10 min %.1f MB, 60 min %.1f MB (%.1f times for 6 times the "
        "record)\n",
        Megabytes(tenMinutesPeak - startPeak), Megabytes(hourPeak - startPeak),
        static_cast<double>(hourPeak - startPeak) / static_cast<double>(tenMinutesPeak - startPeak));
    std::printf("goal (a ten-minute record measured in under %.0f ms): %s\n", kGoalMilliseconds,
                allMet ? "met" : "NOT met");
    return allMet ? 0 : 1;
}

}  // namespace quivo::bench
