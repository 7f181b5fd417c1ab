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
    const int first = std::min(n, kCapacity - writeIndex_);
    std::copy_n(chunk.begin(), first, storage_.begin() + writeIndex_);
    writeIndex_ = static_cast<std::int16_t>(writeIndex_ + first);
    if (writeIndex_ == kCapacity)
        writeIndex_ = 0;
    const int rest = n - first;
    if (rest > 0) {
        std::copy_n(chunk.begin() + first, rest, storage_.begin());
        writeIndex_ = static_cast<std::int16_t>(rest);
    }
    // The count is raised only after the bytes are in place: the exchange polls it without
    // the lock and must never see bytes counted that are not yet stored.
    count_.store(static_cast<std::int16_t>(count_.load() + n));
}

void ReceiveRing::Take(std::span<std::uint8_t> destination)
{
    const int asked = static_cast<int>(destination.size());
    const int n = std::min(asked, static_cast<int>(count_.load()));
    const int first = std::min(n, kCapacity - readIndex_);
    std::copy_n(storage_.begin() + readIndex_, first, destination.begin());
    readIndex_ = static_cast<std::int16_t>(readIndex_ + first);
    if (readIndex_ == kCapacity)
        readIndex_ = 0;
    const int rest = n - first;
    if (rest > 0) {
        std::copy_n(storage_.begin(), rest, destination.begin() + first);
        readIndex_ = static_cast<std::int16_t>(rest);
    }
    count_.store(static_cast<std::int16_t>(count_.load() - n));
    if (n < asked) {
        std::fill(destination.begin() + n, destination.end(), std::uint8_t{0});
        storage_.fill(0);
    }
}

}  // namespace quivo::link
