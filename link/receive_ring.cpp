// Storage handling of the receive ring: wrap-around copies, overflow and underflow.
#include "link/receive_ring.h"

#include <algorithm>

namespace quivo::link {

void ReceiveRing::Clear()
{
    count_.store(0);
    overflowed_.store(false);
    writeIndex_ = 0;
    readIndex_ = 0;
    storage_.fill(0);
}

void ReceiveRing::Push(std::span<const std::uint8_t> chunk)
{
    const int n = static_cast<int>(chunk.size());
    if (count_.load() + n > kCapacity) {
        Clear();
        overflowed_.store(true);
        return;
    }
    for (const std::uint8_t byte : chunk) {
        storage_[static_cast<std::size_t>(writeIndex_)] = byte;
        writeIndex_ = static_cast<std::int16_t>((writeIndex_ + 1) % kCapacity);
    }
    // The count is raised only after the bytes are in place: the exchange polls it without
    // the lock and must never see bytes counted that are not yet stored.
    count_.store(static_cast<std::int16_t>(count_.load() + n));
}

void ReceiveRing::Take(std::span<std::uint8_t> destination)
{
    const int asked = static_cast<int>(destination.size());
    const int n = std::min(asked, static_cast<int>(count_.load()));
    for (int i = 0; i < n; ++i) {
        destination[static_cast<std::size_t>(i)] = storage_[static_cast<std::size_t>(readIndex_)];
        readIndex_ = static_cast<std::int16_t>((readIndex_ + 1) % kCapacity);
    }
    count_.store(static_cast<std::int16_t>(count_.load() - n));
    if (n < asked) {
        std::fill(destination.begin() + n, destination.end(), std::uint8_t{0});
        storage_.fill(0);
    }
}

}  // namespace quivo::link
