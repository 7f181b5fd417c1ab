// One timed run of a full read or write against a fresh quivo-sim.
#pragma once

#include <chrono>
#include <string>

#include "full_transfer.h"

namespace quivo::bench {

enum class Transfer { Read, Write };

struct RunMeasurement {
    TransferOutcome outcome;
    std::chrono::microseconds wall{0};        // EnterPcMode to the end of ExitPcMode
    std::chrono::microseconds floor{0};       // the protocol's pauses plus the wire time
    std::chrono::microseconds cpu{0};         // this process's CPU time over `wall`
    std::chrono::microseconds openClose{0};   // OpenPort plus ClosePort, outside `wall`
};

/// Starts quivo-sim from `simProgram`, opens its terminal and runs the transfer once.
/// A run whose simulator or port cannot be had comes back with outcome.ok false.
RunMeasurement MeasureRun(Transfer transfer, const std::string& simProgram);

}  // namespace quivo::bench
