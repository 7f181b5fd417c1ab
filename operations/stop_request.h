// A request from outside to stop the operation under way (the command-line tool's signals).
#pragma once

#include <atomic>

namespace quivo::operations {

/// Set from any thread or from a signal handler; the operation looks at it between two
/// exchanges with the unit, so the exchange under way always ends first. An operation that
/// stops after the unit entered PC mode still sends EXIT, so the unit is not left in PC mode.
class StopRequest {
public:
    /// Records why the stop was asked for (a signal number, or any non-zero value).
    void Request(int reason) { reason_.store(reason); }
    bool Requested() const { return reason_.load() != 0; }
    int Reason() const { return reason_.load(); }

private:
    static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");
    std::atomic<int> reason_{0};
};

}  // namespace quivo::operations
