// The record of what a simulated unit received, kept in a file for another process.
#include "sim/received_record.h"

#include <chrono>

#include "sim/utf8_path.h"

namespace quivo::sim {
namespace {

// How long the keeper waits for bytes before it looks whether it should end.
constexpr std::chrono::milliseconds kEndCheck{100};

}  // namespace

ReceivedRecord::ReceivedRecord(const std::string& path)
{
    if (path.empty())
        return;
    file_.open(PathFromUtf8(path), std::ios::binary | std::ios::trunc);
    good_ = static_cast<bool>(file_);
}

ReceivedRecord::~ReceivedRecord()
{
    running_ = false;
    if (keeper_.joinable())
        keeper_.join();
}

void ReceivedRecord::Keep(SimulatedUnit& unit)
{
    const bool writing = file_.is_open() && good_;
    unit.KeepReceived(writing ? ReceivedKeeping::UntilTaken : ReceivedKeeping::Nothing);
    if (writing)
        keeper_ = std::thread([this, &unit] { Append(unit); });
}

// Each new byte is flushed at once, so a reader never waits on a buffer of this process.
void ReceivedRecord::Append(SimulatedUnit& unit)
{
    while (running_ && file_) {
        const std::string received = unit.TakeReceived(kEndCheck);
        if (received.empty())
            continue;
        file_.write(received.data(), static_cast<std::streamsize>(received.size()));
        file_.flush();
    }
    good_ = static_cast<bool>(file_);
}

}  // namespace quivo::sim
