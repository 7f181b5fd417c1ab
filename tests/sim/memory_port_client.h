// A bare client on the simulated unit's memory port, opened by name as SerialDevice opens it.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/serial/serial_backend.h"
#include "sim/memory_port.h"
#include "tests/sim/line_client.h"

namespace quivo::sim::test {

// LineClient that speaks to the simulated unit through a MemoryPort rather than through a terminal
// device.
class MemoryPortClient final : public LineClient {
public:
    explicit MemoryPortClient(const std::string& name)
    {
        bool registered = false;
        // The registration flag that OpenMemoryPort fills in is not used. When no port opens under
        // the name, port_ stays null and IsOpen reports false.
        auto opened = platform::OpenMemoryPort(name, registered);
        port_.reset(dynamic_cast<MemoryPort*>(opened.release()));
    }

    bool IsOpen() const override { return port_ != nullptr; }
    void Close() override { port_.reset(); }

    bool Send(std::string_view bytes) override
    {
        const std::span raw(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        // Success means only WriteResult::Written; any other result counts as failure. The
        // 1-second limit bounds how long the write may take.
        return port_->Write(raw, std::chrono::seconds{1}) == platform::WriteResult::Written;
    }

private:
    // Each read waits at most until the deadline for its first byte.
    bool ReadSome(std::string& collected, Clock::time_point deadline) override
    {
        // Rounding up keeps a wait of under a millisecond from becoming zero: with 0.3 ms left the
        // read still waits 1 ms. A deadline that has passed ends the loop.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        port_->SetTimeouts({.readTotalConstant = static_cast<int>(left.count())});
        std::array<std::uint8_t, 256> buffer{};
        const int n = port_->Read(buffer);
        collected.append(buffer.begin(), buffer.begin() + n);
        // An empty read with a live line returns true, so the caller keeps reading until the
        // deadline. Only an empty read on a dead line sets hungUp_.
        if (n == 0 && port_->LineDead()) {
            hungUp_ = true;
            return false;
        }
        return true;
    }

    std::unique_ptr<MemoryPort> port_;
};

}  // namespace quivo::sim::test
