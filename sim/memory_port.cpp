// The memory port: SerialDevice's promises kept on a memory line.
#include "sim/memory_port.h"

#include <algorithm>

#include "platform/serial/deadline.h"

namespace quivo::sim {
namespace {

bool KnownSpeed(std::uint32_t baudRate)
{
    constexpr std::uint32_t kSpeeds[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400};
    return std::ranges::find(kSpeeds, baudRate) != std::end(kSpeeds);
}

// The settings a POSIX terminal takes; one and a half stop bits it has not.
bool TerminalTakes(const platform::PortConfig& config)
{
    return KnownSpeed(config.baudRate) && config.byteSize >= 5 && config.byteSize <= 8 && config.parity <= 4 &&
           (config.stopBits == 0 || config.stopBits == 2);
}

}  // namespace

std::unique_ptr<MemoryPort> MemoryPort::Open(std::shared_ptr<MemoryLine> line)
{
    if (!line->OpenHost())
        return nullptr;
    return std::unique_ptr<MemoryPort>(new MemoryPort(std::move(line)));
}

MemoryPort::~MemoryPort()
{
    line_->CloseHost();
}

void MemoryPort::PurgeInput()
{
    line_->DiscardReceived();
}

// A port whose line has died refuses its settings as an unplugged adapter does.
bool MemoryPort::Configure(const platform::PortConfig& config)
{
    return TerminalTakes(config) && !line_->Dead();
}

bool MemoryPort::SetTimeouts(const platform::PortTimeouts& timeouts)
{
    timeouts_ = timeouts;
    return true;
}

int MemoryPort::WaitForInput()
{
    return line_->WaitForInput();
}

void MemoryPort::Wake()
{
    line_->WakeHost();
}

int MemoryPort::Read(std::span<std::uint8_t> destination)
{
    const int n = static_cast<int>(destination.size());
    const platform::Deadline total(
        std::chrono::milliseconds(timeouts_.readTotalMultiplier * n + timeouts_.readTotalConstant));
    return line_->Read(destination, total.End());
}

// The line takes every byte at once, so the caller's limit never runs out.
platform::WriteResult MemoryPort::Write(std::span<const std::uint8_t> bytes, std::chrono::milliseconds)
{
    return line_->Write(bytes) ? platform::WriteResult::Written : platform::WriteResult::Refused;
}

bool MemoryPort::LineDead() const
{
    return line_->Dead();
}

}  // namespace quivo::sim
