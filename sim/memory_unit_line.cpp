// The unit's side of a memory line, and the port name that leads a host to it.
#include "sim/memory_unit_line.h"

#include <atomic>

#include "sim/memory_line.h"
#include "sim/memory_port.h"

namespace quivo::sim {
namespace {

// No system names a serial port like this ("COM3" on Windows, a device path on POSIX), so a
// memory port can never hide a real one; numbering keeps the units of one process apart.
std::string NextPortName()
{
    static std::atomic<unsigned> lastNumber{0};
    return "SIM" + std::to_string(++lastNumber);
}

class MemoryUnitLine final : public platform::LineEnd {
public:
    MemoryUnitLine() : line_(std::make_shared<MemoryLine>()), name_(NextPortName())
    {
        platform::RegisterMemoryPort(name_, [line = line_] { return MemoryPort::Open(line); });
    }
    // A port still open on the line outlives it: it finds the line dead, as a port whose
    // unit has been switched off would.
    ~MemoryUnitLine() override
    {
        platform::UnregisterMemoryPort(name_);
        line_->HangUp();
    }
    MemoryUnitLine(const MemoryUnitLine&) = delete;
    MemoryUnitLine& operator=(const MemoryUnitLine&) = delete;

    std::string HostName() const override { return name_; }

    // Output is never held back, so it never waits for the line to take it.
    platform::LineReadiness Wait(std::chrono::milliseconds timeout, bool outputPending) override
    {
        const bool received = line_->WaitForHost(outputPending ? std::chrono::milliseconds{0} : timeout);
        return {.received = received, .writable = true};
    }

    int Receive(std::span<std::uint8_t> destination) override
    {
        return static_cast<int>(line_->TakeFromHost(destination));
    }

    std::ptrdiff_t Send(std::string_view bytes) override
    {
        return line_->SendToHost(bytes) ? static_cast<std::ptrdiff_t>(bytes.size()) : -1;
    }

    void HangUp() override { line_->HangUp(); }

    void Wake() override { line_->WakeUnit(); }

private:
    std::shared_ptr<MemoryLine> line_;
    std::string name_;
};

}  // namespace

std::unique_ptr<platform::LineEnd> OpenMemoryUnitLine()
{
    return std::make_unique<MemoryUnitLine>();
}

}  // namespace quivo::sim
