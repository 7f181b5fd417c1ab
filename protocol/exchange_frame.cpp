// The shared steps of the command exchanges.
#include "protocol/exchange_frame.h"

#include <array>
#include <thread>

#include "platform/serial/deadline.h"

namespace quivo::protocol {
namespace {

constexpr std::size_t kMaxReply = link::ReceiveRing::kCapacity;
constexpr std::size_t kMaxAtOneTake = 1024;
constexpr char kPrompt = '>';

}  // namespace

bool StartExchange(link::SerialPort& port, std::string_view command)
{
    port.ClearRing();
    port.SetReplyExpected(true);
    if (port.SerialWrite(command) == platform::WriteResult::Written)
        return true;
    // Leaving the reader keeping bytes would let it push while the next exchange clears.
    port.SetReplyExpected(false);
    return false;
}

bool AwaitAnswer(link::SerialPort& port, int minCount)
{
    const bool arrived = port.WaitReceived(minCount, platform::Deadline(kAnswerLimit));
    port.SetReplyExpected(false);
    return arrived && !port.RingOverflowed();
}

std::optional<std::string> PromptedExchange(link::SerialPort& port, std::string_view command)
{
    if (!StartExchange(port, command))
        return std::nullopt;
    std::this_thread::sleep_for(kPromptedReplyPause);
    const platform::Deadline limit(kAnswerLimit);
    std::string reply;
    bool complete = false;
    while (!complete && port.WaitReceived(1, limit)) {
        const std::string taken = TakeAll(port);
        if (taken.size() > kMaxAtOneTake || reply.size() + taken.size() > kMaxReply)
            break;
        reply += taken;
        // Only a prompt that ends what has come counts: bytes behind it mean the reply is
        // not what the unit sends, and the wait runs on into its limit.
        complete = reply.back() == kPrompt;
    }
    port.SetReplyExpected(false);
    // A ring that overflowed during the pause emptied itself and kept only the tail: a
    // prompt at the end of that tail does not make it the reply.
    if (!complete || port.RingOverflowed())
        return std::nullopt;
    return reply;
}

std::string TakeAll(link::SerialPort& port)
{
    std::array<std::uint8_t, link::ReceiveRing::kCapacity> buffer;
    const int n = port.TakeReceived(buffer);
    return std::string(buffer.begin(), buffer.begin() + n);
}

}  // namespace quivo::protocol
