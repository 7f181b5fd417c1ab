// quivo-bench: times the tool's read and write operations against quivo-sim in its own process.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "bench/bench_run.h"
#include "bench/record_bench.h"
#include "bench/unit_source.h"

namespace {

using namespace quivo::bench;

// The goals: each transfer within 3% of its floor, and the tool's CPU under 5% of the wall time.
constexpr double kFloorMargin = 0.03;
// The wall goal allows equality but the CPU goal is strict. For example, a 4000 ms floor admits a
// wall time of up to 4120 ms, and that 4000 ms wall must then use less than 200 ms of CPU.
constexpr double kCpuShare = 0.05;

// Goes to stdout for a lone --help with exit status 0, and to stderr with status 2 when the
// command line is refused.
constexpr const char* kUsage =
    "usage: quivo-bench [--repeat N] [--sim PATH | --port NAME]\n"
    "       quivo-bench --record [--repeat N]\n"
    "Runs the tool's read and write operations N times (default 3), each against a fresh\n"
    "quivo-sim process (or the unit answering on port NAME), and compares the wall time\n"
    "with the protocol's floor and the bench's own CPU time with the wall time. Exit\n"
    "status 0 when every run met both goals, 1 when one did not, 2 for a bad command line.\n"
    "--record times a ten-minute strong-motion record read and measured (the agency's\n"
    "intensity and the real-time course) instead, against a goal of 1 s.\n";

// An empty unit port makes WithUnit start a fresh simulator for each run, using simProgram, which
// defaults to the build's QUIVO_SIM_PROGRAM.
struct BenchOptions {
    int repeat = 3;
    bool record = false;  // --record: the strong-motion record's measurement instead of the operations
    UnitSource unit{.port = {}, .simProgram = QUIVO_SIM_PROGRAM};
};

// Any word it does not know makes it fail. So does a value flag with no word after it, because it
// drops through to the last branch. A flag given twice keeps its last value.
bool ParseOptions(int argc, char** argv, BenchOptions& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--repeat" && i + 1 < argc) {
            const std::string_view text = argv[++i];
            // The number must take the whole word and be at least 1, so "3x", "0", "-2" and values
            // beyond int are all refused.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), options.repeat);
            if (error != std::errc{} || end != text.data() + text.size() || options.repeat < 1)
                return false;
        } else if (flag == "--record") {
            options.record = true;
        } else if (flag == "--sim" && i + 1 < argc) {
            options.unit.simProgram = argv[++i];
        } else if (flag == "--port" && i + 1 < argc) {
            options.unit.port = argv[++i];
        } else {
            return false;
        }
    }
    return true;
}

double Milliseconds(std::chrono::microseconds time)
{
    return static_cast<double>(time.count()) / 1000.0;
}

// A failed run never meets the goals, whatever its times.
bool MetGoals(const RunMeasurement& run)
{
    return run.ok && Milliseconds(run.wall) <= Milliseconds(run.floor) * (1.0 + kFloorMargin) &&
           Milliseconds(run.cpu) < Milliseconds(run.wall) * kCpuShare;
}

void PrintRun(const char* name, int repetition, const RunMeasurement& run)
{
    const double wall = Milliseconds(run.wall);
    const double floor = Milliseconds(run.floor);
    // The over and cpu/wall columns print 0 rather than divide by a zero floor or wall. The
    // failure text is a temporary that lives until printf returns.
    std::printf("%-6s %3d %10.1f %10.1f %+9.2f%% %8.1f %8.1f %8.2f%% %10.1f %5zu %5zu  %s\n", name, repetition, wall,
                floor, floor > 0 ? (wall / floor - 1.0) * 100.0 : 0.0, Milliseconds(run.entry), Milliseconds(run.cpu),
                wall > 0 ? Milliseconds(run.cpu) / wall * 100.0 : 0.0, Milliseconds(run.outside), run.sentBytes,
                run.receivedBytes,
                !run.ok         ? ("FAILED: " + run.failure).c_str()
                : MetGoals(run) ? "ok"
                                : "missed goal");
}

}  // namespace

int main(int argc, char** argv)
{
    BenchOptions options;
    // --help is only recognised as the sole word. Beside other words it is an unknown flag, so it
    // gets the usage on stderr and status 2.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!ParseOptions(argc, argv, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // The record bench uses only --repeat; --sim and --port have no effect there.
    if (options.record)
        return RunRecordBench(options.repeat);
    std::printf("%-6s %3s %10s %10s %10s %8s %8s %9s %10s %5s %5s  %s\n", "run", "#", "wall ms", "floor ms", "over",
                "entry ms", "cpu ms", "cpu/wall", "outside ms", "sent", "recv", "result");
    bool allMet = true;
    // Each repetition runs the read and then the write, and each gets its own unit through
    // WithUnit.
    for (int repetition = 1; repetition <= options.repeat; ++repetition) {
        for (const auto& [name, operation] :
             {std::pair{"read", Operation::Read}, std::pair{"write", Operation::Write}}) {
            const RunMeasurement run =
                WithUnit(options.unit, [operation](const std::string& port) { return MeasureRun(operation, port); });
            PrintRun(name, repetition, run);
            // Flushed so that each row shows as soon as its run ends, even when stdout is a pipe.
            std::fflush(stdout);
            // Keeps looping after a miss so that every run is still printed; only the exit status
            // collects the misses.
            allMet = allMet && MetGoals(run);
        }
    }
    std::printf("goals (wall within %.0f%% of floor, cpu under %.0f%% of wall): %s\n", kFloorMargin * 100,
                kCpuShare * 100, allMet ? "met" : "NOT met");
    return allMet ? 0 : 1;
}
