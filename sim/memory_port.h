// The host's side of a memory line as a serial port that SerialDevice opens by name.
#pragma once

#include <memory>

#include "platform/serial/serial_backend.h"
#include "sim/memory_line.h"

namespace quivo::sim {

/// A port on a memory line: exclusive as a system port is, takes the line settings a POSIX
/// terminal takes, and keeps the read time-outs. Bytes pass at once, with no baud-rate delay.
class MemoryPort final : public platform::SerialBackend {
public:
    /// The port, or null while another port has the line or once it is dead.
    static std::unique_ptr<MemoryPort> Open(std::shared_ptr<MemoryLine> line);
    ~MemoryPort() override;
    MemoryPort(const MemoryPort&) = delete;
    MemoryPort& operator=(const MemoryPort&) = delete;

    void PurgeInput() override;
    bool Configure(const platform::PortConfig& config) override;
    bool SetTimeouts(const platform::PortTimeouts& timeouts) override;
    int WaitForInput() override;
    void Wake() override;
    int Read(std::span<std::uint8_t> destination) override;
    platform::WriteResult Write(std::span<const std::uint8_t> bytes, std::chrono::milliseconds limit) override;

    /// True once the unit has hung up and everything it sent before has been read; a
    /// system port shows this only as failing reads, which tests cannot tell from silence.
    bool LineDead() const;

private:
    explicit MemoryPort(std::shared_ptr<MemoryLine> line) : line_(std::move(line)) {}

    std::shared_ptr<MemoryLine> line_;
    platform::PortTimeouts timeouts_{};
};

}  // namespace quivo::sim
