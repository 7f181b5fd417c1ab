// Opening, configuring and closing the port, the reader thread, and timed writes.
#include "link/serial_port.h"

#include <array>
#include <chrono>
#include <system_error>

namespace quivo::link {
namespace {

// Beyond any command the system sends: the port's own write time-out (10 ms a byte plus
// 1 s) ends every short write well before this.
constexpr std::chrono::milliseconds kWriteLimit{10000};
constexpr int kReadChunk = 100;

}  // namespace

bool SerialPort::OpenPort(const platform::PortConfig& config)
{
    if (!device_.Open(config.portName))
        return false;
    // Only what came in before this open is stale. A port just opened has nothing of this
    // process's going out, and on a virtual line (a pseudo-terminal, a COM port under Wine)
    // discarding output would reach the last session's bytes the unit has not yet read: the
    // EXIT that ends an operation just before the next one opens the port.
    device_.PurgeInput();
    if (!device_.Configure(config) || !device_.SetTimeouts(kPortTimeouts))
        return false;
    // Nothing is expected yet, so the reader drops whatever arrives before the first command.
    replyExpected_.store(0);
    ring_.Clear();
    run_.store(1);
    try {
        reader_ = std::thread(&SerialPort::ReaderLoop, this);
    } catch (const std::system_error&) {
        run_.store(0);
        return false;
    }
    return true;
}

void SerialPort::ClosePort()
{
    if (reader_.joinable()) {
        run_.store(0);
        // The reader may be waiting for input with no time limit; the wake ends that wait.
        device_.Wake();
        reader_.join();
    }
    if (device_.IsOpen()) {
        // A write counts as done once the system has taken it, not once it is on the wire:
        // discarding the output here would lose the EXIT command an operation ends with.
        // Closing lets what is still going out leave first.
        device_.PurgeInput();
        device_.Close();
    }
}

platform::WriteResult SerialPort::SerialWrite(std::string_view bytes)
{
    const std::span<const std::uint8_t> raw(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    const platform::WriteResult result = device_.Write(raw, kWriteLimit);
    if (result == platform::WriteResult::Written && trace_)
        trace_(true, bytes);
    return result;
}

int SerialPort::TakeReceived(std::span<std::uint8_t, ReceiveRing::kCapacity> destination)
{
    // Bytes that arrive after the count is read stay in the ring for the next take.
    const int count = ring_.Count();
    {
        const std::lock_guard hold(ringLock_);
        ring_.Take(destination.first(static_cast<std::size_t>(count)));
    }
    if (trace_ && count > 0)
        trace_(false, std::string_view(reinterpret_cast<const char*>(destination.data()), count));
    return count;
}

void SerialPort::ClearRing()
{
    // The lock covers a push the reader began just before the previous exchange stopped
    // expecting a reply.
    const std::lock_guard hold(ringLock_);
    ring_.Clear();
}

bool SerialPort::WaitReceived(int minCount, const platform::Deadline& deadline)
{
    std::unique_lock lock(ringLock_);
    return pushed_.wait_until(lock, deadline.End(), [&] { return ring_.Count() >= minCount; });
}

void SerialPort::ReaderLoop()
{
    std::array<std::uint8_t, kReadChunk> chunk{};
    while (run_.load() == 1) {
        if (device_.WaitForInput() <= 0)
            continue;
        const int n = device_.Read(chunk);
        if (n > 0 && replyExpected_.load() == 1) {
            {
                const std::lock_guard hold(ringLock_);
                ring_.Push(std::span(chunk).first(static_cast<std::size_t>(n)));
            }
            pushed_.notify_all();
        }
    }
}

}  // namespace quivo::link
