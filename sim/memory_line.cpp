// The line in memory: two byte queues under one lock, one condition per side.
#include "sim/memory_line.h"

#include <algorithm>
#include <climits>

namespace quivo::sim {
namespace {

// A dead line's waits end at once every time; like the system's port, the host's reader
// is held this long (or until its wake) so that it cannot spin on it.
constexpr std::chrono::milliseconds kDeadLineWait{100};

std::size_t MoveOut(std::deque<std::uint8_t>& from, std::span<std::uint8_t> destination)
{
    const std::size_t count = std::min(from.size(), destination.size());
    std::copy_n(from.begin(), count, destination.begin());
    from.erase(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(count));
    return count;
}

}  // namespace

bool MemoryLine::WaitForHost(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    unitChanged_.wait_for(lock, timeout, [&] { return unitWoken_ || !toUnit_.empty(); });
    unitWoken_ = false;
    return !toUnit_.empty();
}

std::size_t MemoryLine::TakeFromHost(std::span<std::uint8_t> destination)
{
    std::lock_guard lock(mutex_);
    return MoveOut(toUnit_, destination);
}

bool MemoryLine::SendToHost(std::string_view bytes)
{
    {
        std::lock_guard lock(mutex_);
        if (dead_)
            return false;
        toHost_.insert(toHost_.end(), bytes.begin(), bytes.end());
    }
    hostChanged_.notify_all();
    return true;
}

void MemoryLine::HangUp()
{
    {
        std::lock_guard lock(mutex_);
        dead_ = true;
        toUnit_.clear();
    }
    hostChanged_.notify_all();
}

void MemoryLine::WakeUnit()
{
    {
        std::lock_guard lock(mutex_);
        unitWoken_ = true;
    }
    unitChanged_.notify_all();
}

bool MemoryLine::OpenHost()
{
    std::lock_guard lock(mutex_);
    if (hostOpen_ || dead_)
        return false;
    hostOpen_ = true;
    hostWoken_ = false;
    toHost_.clear();
    return true;
}

void MemoryLine::CloseHost()
{
    std::lock_guard lock(mutex_);
    hostOpen_ = false;
    hostWoken_ = false;
}

void MemoryLine::DiscardReceived()
{
    std::lock_guard lock(mutex_);
    toHost_.clear();
}

int MemoryLine::WaitForInput()
{
    std::unique_lock lock(mutex_);
    hostChanged_.wait(lock, [&] { return HostWaitOver(); });
    if (hostWoken_)
        return 0;
    if (!toHost_.empty())
        return static_cast<int>(std::min<std::size_t>(toHost_.size(), INT_MAX));
    hostChanged_.wait_for(lock, kDeadLineWait, [&] { return hostWoken_; });
    return 0;
}

void MemoryLine::WakeHost()
{
    {
        std::lock_guard lock(mutex_);
        hostWoken_ = true;
    }
    hostChanged_.notify_all();
}

int MemoryLine::Read(std::span<std::uint8_t> destination, std::chrono::steady_clock::time_point end)
{
    std::unique_lock lock(mutex_);
    hostChanged_.wait_until(lock, end, [&] { return HostWaitOver(); });
    if (hostWoken_)
        return 0;
    return static_cast<int>(MoveOut(toHost_, destination));
}

bool MemoryLine::Write(std::span<const std::uint8_t> bytes)
{
    {
        std::lock_guard lock(mutex_);
        if (dead_)
            return false;
        toUnit_.insert(toUnit_.end(), bytes.begin(), bytes.end());
    }
    unitChanged_.notify_all();
    return true;
}

bool MemoryLine::Dead() const
{
    std::lock_guard lock(mutex_);
    return dead_ && toHost_.empty();
}

}  // namespace quivo::sim
