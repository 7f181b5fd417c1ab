// One timed run of the tool's own read or write, on a headless panel against a unit
// answering on a port.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace quivo::bench {

/// The operations timed: the read button's, and the write button's as the command line runs
/// it (the panel's values sent, SAVE and EXIT; no backup read before it, no read-back after).
enum class Operation { Read, Write };

struct RunMeasurement {
    bool ok = false;
    std::string failure;                   // what the run showed or met instead of its end, when !ok
    std::chrono::microseconds wall{0};     // the operation's call to its return, port opened to closed
    std::chrono::microseconds floor{0};    // the protocol's pauses plus the wire time of the bytes
    std::chrono::microseconds cpu{0};      // this process's CPU time over `wall`
    std::chrono::microseconds entry{0};    // ETX written to the unit's "$>" taken
    std::chrono::microseconds outside{0};  // within `wall`, before the first byte and after the last
    std::size_t sentBytes = 0;             // what the port wrote, as its trace saw it
    std::size_t receivedBytes = 0;         // what the exchanges took from the port
};

/// Runs the operation once on a headless panel in its start state whose port list names
/// `portName`, where a unit answers, every question answered Yes.
RunMeasurement MeasureRun(Operation operation, const std::string& portName);

/// A run that could not start, with the reason.
RunMeasurement FailedRun(std::string why);

}  // namespace quivo::bench
