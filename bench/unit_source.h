// Where a run's unit answers: a port named on the command line, or a fresh quivo-sim process
// started for that one run where the system can start one.
#pragma once

#include <functional>
#include <string>

#include "bench/bench_run.h"

namespace quivo::bench {

struct UnitSource {
    std::string port;        // a unit (or a simulator) already answering there; empty: start one
    std::string simProgram;  // the simulator to start for each run
};

/// Runs `measure` on the port of the source's unit; a run without a unit fails with the reason.
RunMeasurement WithUnit(const UnitSource& source, const std::function<RunMeasurement(const std::string&)>& measure);

}  // namespace quivo::bench
