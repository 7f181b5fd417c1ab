// The unit's framing of received bytes into commands.
#include "sim/command_framer.h"

#include <utility>

namespace quivo::sim {
namespace {

constexpr std::uint8_t kEtx = 0x03;
constexpr std::uint8_t kCr = 0x0D;
constexpr std::uint8_t kLf = 0x0A;
// Longer lines are cut here; such a line is no command the unit knows anyway.
constexpr std::size_t kMaxCommandLength = 256;

}  // namespace

std::optional<std::string> CommandFramer::Push(std::uint8_t byte)
{
    if (byte == kEtx) {
        // The handshake byte starts afresh: whatever half line came before it is noise.
        pending_.clear();
        return std::string(1, static_cast<char>(kEtx));
    }
    if (byte == kLf)
        return std::nullopt;
    if (byte == kCr) {
        if (pending_.empty())
            return std::nullopt;
        return std::exchange(pending_, {});
    }
    if (pending_.size() < kMaxCommandLength)
        pending_.push_back(static_cast<char>(byte));
    return std::nullopt;
}

}  // namespace quivo::sim
