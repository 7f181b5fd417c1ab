// The simulated unit's side of the line to its host: a pseudo-terminal on POSIX systems,
// or a serial port in memory that the link opens by name.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "sim/simulated_unit.h"

namespace quivo::sim {

/// What ended a Wait.
struct LineReadiness {
    bool received = false;  // the host has sent bytes, or the line has failed (Receive tells)
    bool writable = false;  // the line takes output now
};

/// Everything but Wake belongs to the unit's answering thread.
class UnitLine {
public:
    virtual ~UnitLine() = default;
    /// The name a host opens to reach the unit: a terminal's path or a memory port's name.
    virtual std::string HostName() const = 0;
    /// Waits until the host has sent bytes, the line takes output (asked only while
    /// `outputPending`), Wake is called, or `timeout` passes. A dead line is waited on for the
    /// wake alone.
    virtual LineReadiness Wait(std::chrono::milliseconds timeout, bool outputPending) = 0;
    /// Takes what the host has sent, at most destination.size() bytes. The count; 0 for
    /// nothing yet; -1 when the line has died under the unit.
    virtual int Receive(std::span<std::uint8_t> destination) = 0;
    /// Hands bytes on towards the host. How many the line took (the rest waits for Wait's
    /// writable); -1 when it takes none and never will.
    virtual std::ptrdiff_t Send(std::string_view bytes) = 0;
    /// Kills the line: the host sees what it sees when a cable is pulled.
    virtual void HangUp() = 0;
    /// Any thread: ends the current Wait, or the next one if none is running.
    virtual void Wake() = 0;
};

/// The line of that kind, opened; null when the system has none to give.
std::unique_ptr<UnitLine> OpenUnitLine(Line line);

}  // namespace quivo::sim
