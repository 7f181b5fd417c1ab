// The one serial link to the unit: the open port, its reader thread and the receive ring.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string_view>
#include <thread>

#include "link/receive_ring.h"
#include "platform/serial/deadline.h"
#include "platform/serial/serial_device.h"

namespace quivo::link {

/// The time-outs the link sets on every port it opens: a read of 100 bytes ends 100 ms
/// after the last byte, at the latest 300 ms after it began; a write may take 10 ms a byte
/// plus 1 s.
inline constexpr platform::PortTimeouts kPortTimeouts{
    .readInterval = 100,
    .readTotalMultiplier = 2,
    .readTotalConstant = 100,
    .writeTotalMultiplier = 10,
    .writeTotalConstant = 1000,
};

/// One COM port, open for the length of one operation.
///
/// Every member function belongs to the thread that owns the SerialPort (the dialog's
/// thread). While the port is open, a reader thread of its own reads whatever the unit
/// sends and pushes it into the receive ring, but only while a reply is expected
/// (SetReplyExpected(true)); at other times what it reads is dropped. The ring lock is held
/// for one push (reader thread), one take (TakeReceived) or one clear (ClearRing) and
/// nothing else; after each push the reader wakes a WaitReceived in progress.
///
/// States: closed (no port, no reader); half open (port open, no reader: OpenPort failed
/// after opening); open (port and reader running); stopping (inside ClosePort, until the
/// reader has ended). ClosePort leads from every state to closed.
///
/// Calling order: OpenPort; any number of exchanges (ClearRing, SetReplyExpected(true),
/// SerialWrite, WaitReceived, SetReplyExpected(false), TakeReceived); ClosePort.
/// ClosePort is due after every OpenPort, failed or not, since a failed OpenPort may leave
/// the port open.
class SerialPort {
public:
    SerialPort() = default;
    /// Closes the port and stops the reader thread.
    ~SerialPort() { ClosePort(); }
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    /// Opens and configures the port and starts the reader thread; true when all of that
    /// worked. Only called while closed.
    bool OpenPort(const platform::PortConfig& config);
    /// Stops the reader thread and closes the port; harmless when nothing is open.
    void ClosePort();
    /// Writes bytes, waiting at most 10 s: Written (0), TimedOut (1) when the 10 s passed,
    /// WrittenShort (2) or Refused (3), as platform::WriteResult tells.
    platform::WriteResult SerialWrite(std::string_view bytes);
    /// Moves every byte the ring holds into destination and returns their number.
    int TakeReceived(std::span<std::uint8_t, ReceiveRing::kCapacity> destination);

    /// Blocks until the ring holds at least minCount bytes or the deadline passes; true when they are there.
    bool WaitReceived(int minCount, const platform::Deadline& deadline);
    /// Empties the ring; called while no reply is expected, so nothing new is pushed after it.
    void ClearRing();
    /// True when more came since the last ClearRing than the ring holds: part of it is lost.
    bool RingOverflowed() const { return ring_.Overflowed(); }
    /// Lets the reader keep (true) or drop (false) what it reads from now on.
    void SetReplyExpected(bool expected) { replyExpected_.store(expected ? 1 : 0); }

    bool IsOpen() const { return device_.IsOpen(); }

    /// Shows every command written (sent true) and every reply taken (sent false) to a
    /// watcher on the owning thread, as they pass; none by default.
    void SetTrace(std::function<void(bool sent, std::string_view bytes)> trace) { trace_ = std::move(trace); }

private:
    void ReaderLoop();

    platform::SerialDevice device_;
    std::thread reader_;
    std::atomic<int> run_{0};
    std::atomic<int> replyExpected_{0};
    ReceiveRing ring_;
    // The ring lock: held for one push, take or clear, and by WaitReceived between its look
    // at the count and its sleep, so that no push slips in between.
    std::mutex ringLock_;
    std::condition_variable pushed_;
    std::function<void(bool, std::string_view)> trace_;
};

}  // namespace quivo::link
