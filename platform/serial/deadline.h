// A time limit measured as time elapsed since it started, on the monotonic clock.
#pragma once

#include <algorithm>
#include <chrono>

namespace quivo::platform {

/// A limit that counts from its construction on std::chrono::steady_clock, so a change
/// of the wall clock or a wrapping millisecond counter cannot shorten or stretch it.
class Deadline {
public:
    using Clock = std::chrono::steady_clock;

    /// Starts the limit now.
    explicit Deadline(Clock::duration limit) : end_(Clock::now() + limit) {}

    /// True once more than the limit has elapsed since construction.
    bool Passed() const { return Clock::now() > end_; }

    /// The moment the limit passes.
    Clock::time_point End() const { return end_; }

    /// Whole milliseconds left, rounded up so that a wait of this length reaches the end; 0 once passed.
    int RemainingMs() const
    {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end_ - Clock::now());
        return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
    }

private:
    Clock::time_point end_;
};

}  // namespace quivo::platform
