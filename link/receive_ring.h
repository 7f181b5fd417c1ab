// The fixed-size circular buffer between the serial reader thread and the command exchange.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <span>

namespace quivo::link {

/// 4096 bytes of received data, oldest first.
///
/// The ring does no locking of its own. Its owner (SerialPort) serializes Push, called
/// only by the reader thread, and Take and Clear, called only by the dialog's thread, with
/// its ring lock. Count may be read from any thread at any time.
class ReceiveRing {
public:
    static constexpr std::int16_t kCapacity = 4096;

    ReceiveRing() { Clear(); }
    ReceiveRing(const ReceiveRing&) = delete;
    ReceiveRing& operator=(const ReceiveRing&) = delete;

    /// Empties the ring and zeroes its storage.
    void Clear();

    /// Appends a chunk. A chunk that does not fit empties the ring: the bytes held and the
    /// chunk are lost together, so a reply is never kept with a gap in it, and the ring
    /// remembers the loss until the next Clear.
    void Push(std::span<const std::uint8_t> chunk);

    /// Moves destination.size() bytes, oldest first, into destination. When fewer are held,
    /// what is held is followed by zero bytes and the ring is left empty and zeroed.
    void Take(std::span<std::uint8_t> destination);

    /// Bytes held now; safe to read without the ring lock.
    std::int16_t Count() const { return count_.load(); }

    /// True when a push overflowed since the last Clear: what is held now is only the tail
    /// of what came, never a whole reply. Safe to read without the ring lock.
    bool Overflowed() const { return overflowed_.load(); }

private:
    std::atomic<std::int16_t> count_{0};
    std::atomic<bool> overflowed_{false};
    std::int16_t writeIndex_ = 0;
    std::int16_t readIndex_ = 0;
    std::array<std::uint8_t, kCapacity> storage_{};
};

}  // namespace quivo::link
