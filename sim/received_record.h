// The record of what a simulated unit received, kept in a file for another process: a test
// program under Wine waits there for a command to have reached the unit.
#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "sim/simulated_unit.h"

namespace quivo::sim {

class ReceivedRecord {
public:
    /// Empties the file and appends every byte the unit receives until destroyed; with an
    /// empty path, does nothing.
    ReceivedRecord(const SimulatedUnit& unit, std::string path);
    ~ReceivedRecord();
    ReceivedRecord(const ReceivedRecord&) = delete;
    ReceivedRecord& operator=(const ReceivedRecord&) = delete;

    /// False when the file could not be written.
    bool Good() const { return good_; }

private:
    void Keep(const SimulatedUnit& unit);

    std::string path_;
    std::atomic<bool> good_{true};
    std::atomic<bool> running_{true};
    std::thread keeper_;
};

}  // namespace quivo::sim
