// quivo-sim started as a process of its own, so its work is not counted as the tool's.
#pragma once

#include <sys/types.h>

#include <string>

namespace quivo::bench {

class SimProcess {
public:
    SimProcess() = default;
    /// Ends the process (standard input closed, then SIGTERM) and reaps it.
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    /// Spawns the program at `program` and reads its device path; false if either failed.
    bool Start(const std::string& program);
    /// The terminal the simulator serves, as it printed it.
    const std::string& DevicePath() const { return devicePath_; }

private:
    pid_t pid_ = -1;
    int stdinWrite_ = -1;
    std::string devicePath_;
};

}  // namespace quivo::bench
