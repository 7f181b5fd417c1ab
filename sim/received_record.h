// The record of what a simulated unit received, kept in a file for another process: a test
// program under Wine waits there for a command to have reached the unit.
#pragma once

#include <atomic>
#include <fstream>
#include <string>
#include <thread>

#include "sim/simulated_unit.h"

namespace quivo::sim {

class ReceivedRecord {
public:
    /// Empties the file at `path`; with an empty path, keeps no file.
    explicit ReceivedRecord(const std::string& path);
    ~ReceivedRecord();
    ReceivedRecord(const ReceivedRecord&) = delete;
    ReceivedRecord& operator=(const ReceivedRecord&) = delete;

    /// False when the file could not be written.
    bool Good() const { return good_; }

    /// From now until destroyed, appends every byte `unit` receives to the file; the unit
    /// holds only the bytes not yet written, and none without a file. Starts a thread.
    void Keep(SimulatedUnit& unit);

private:
    void Append(SimulatedUnit& unit);

    std::ofstream file_;
    std::atomic<bool> good_{true};
    std::atomic<bool> running_{true};
    std::thread keeper_;
};

}  // namespace quivo::sim
