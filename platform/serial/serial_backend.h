// One kind of serial port behind SerialDevice: the system's own (one file per system) or a
// port in memory that a simulated unit answers (the demo and the tests).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/serial/serial_device.h"

namespace quivo::platform {

/// An open port; the members keep the promises of SerialDevice's members of the same name.
/// Destroying it closes it as Close does.
class SerialBackend {
public:
    virtual ~SerialBackend() = default;
    virtual void PurgeInput() = 0;
    virtual bool Configure(const PortConfig& config) = 0;
    virtual bool SetTimeouts(const PortTimeouts& timeouts) = 0;
    virtual int WaitForInput() = 0;
    virtual void Wake() = 0;
    virtual int Read(std::span<std::uint8_t> destination) = 0;
    virtual WriteResult Write(std::span<const std::uint8_t> bytes, std::chrono::milliseconds limit) = 0;
};

/// Opens one of the system's serial ports for this process alone; null when it cannot be had.
std::unique_ptr<SerialBackend> OpenSystemPort(const std::string& portName);

/// Makes `portName` open `open()` instead of a system port, until UnregisterMemoryPort.
/// Only the demo and the tests register ports.
void RegisterMemoryPort(const std::string& portName, std::function<std::unique_ptr<SerialBackend>()> open);
void UnregisterMemoryPort(const std::string& portName);

/// The registered port of that name, opened; null when none is registered or it refuses.
/// `registered` tells which.
std::unique_ptr<SerialBackend> OpenMemoryPort(const std::string& portName, bool& registered);

}  // namespace quivo::platform
