// One timed run of a full read or write against a unit answering on a port.
#pragma once

#include <chrono>
#include <string>

#include "bench/full_transfer.h"

namespace quivo::bench {

enum class Transfer { Read, Write };

struct RunMeasurement {
    TransferOutcome outcome;
    std::chrono::microseconds wall{0};       // EnterPcMode to the end of ExitPcMode
    std::chrono::microseconds floor{0};      // the protocol's pauses plus the wire time
    std::chrono::microseconds cpu{0};        // this process's CPU time over `wall`
    std::chrono::microseconds openClose{0};  // OpenPort plus ClosePort, outside `wall`
};

/// Opens `portName`, where a unit answers, and runs the transfer once. A run whose port
/// cannot be had comes back with outcome.ok false.
RunMeasurement MeasureRun(Transfer transfer, const std::string& portName);

/// A run that could not start, with the reason.
RunMeasurement FailedRun(std::string why);

}  // namespace quivo::bench
