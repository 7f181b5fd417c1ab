// The far end of a serial line, played by this program for a host that opens the line as a
// port: a pseudo-terminal's master side, or a line in memory (the simulated unit's).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quivo::platform {

/// What ended a Wait.
struct LineReadiness {
    bool received = false;  // the host has sent bytes, or the line has failed (Receive tells)
    bool writable = false;  // the line takes output now
};

/// Everything but Wake belongs to the one thread that plays the far end.
class LineEnd {
public:
    virtual ~LineEnd() = default;
    /// The name a host opens to reach this end: a terminal's path or a memory port's name.
    virtual std::string HostName() const = 0;
    /// Waits until the host has sent bytes, the line takes output (asked only while
    /// `outputPending`), Wake is called, or `timeout` passes. A dead line is waited on for the
    /// wake alone.
    virtual LineReadiness Wait(std::chrono::milliseconds timeout, bool outputPending) = 0;
    /// Takes what the host has sent, at most destination.size() bytes. The count; 0 for
    /// nothing yet; -1 when the line has died under this end.
    virtual int Receive(std::span<std::uint8_t> destination) = 0;
    /// Hands bytes on towards the host. How many the line took (the rest waits for Wait's
    /// writable); -1 when it takes none and never will.
    virtual std::ptrdiff_t Send(std::string_view bytes) = 0;
    /// Kills the line: the host sees what it sees when a cable is pulled.
    virtual void HangUp() = 0;
    /// Any thread: ends the current Wait, or the next one if none is running.
    virtual void Wake() = 0;
};

}  // namespace quivo::platform
