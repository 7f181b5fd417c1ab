// The record of what a simulated unit received, kept in a file for another process.
#include "sim/received_record.h"

#include <chrono>
#include <fstream>

namespace quivo::sim {
namespace {

// How long the keeper waits for bytes before it looks whether it should end.
constexpr std::chrono::milliseconds kEndCheck{100};

}  // namespace

ReceivedRecord::ReceivedRecord(const SimulatedUnit& unit, std::string path) : path_(std::move(path))
{
    if (path_.empty())
        return;
    good_ = static_cast<bool>(std::ofstream(path_, std::ios::binary | std::ios::trunc));
    if (good_)
        keeper_ = std::thread([this, &unit] { Keep(unit); });
}

ReceivedRecord::~ReceivedRecord()
{
    running_ = false;
    if (keeper_.joinable())
        keeper_.join();
}

// Each new byte is flushed at once, so a reader never waits on a buffer of this process.
void ReceivedRecord::Keep(const SimulatedUnit& unit)
{
    std::ofstream file(path_, std::ios::binary | std::ios::app);
    std::size_t kept = 0;
    while (running_ && file) {
        const std::string received = unit.WaitForMoreThan(kept, kEndCheck);
        if (received.empty())
            continue;
        file.write(received.data(), static_cast<std::streamsize>(received.size()));
        file.flush();
        kept += received.size();
    }
    good_ = static_cast<bool>(file);
}

}  // namespace quivo::sim
