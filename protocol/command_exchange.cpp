// The PC-mode handshake, parameter reads and writes, and plain commands.
#include "protocol/command_exchange.h"

#include <string>
#include <thread>
#include <utility>

#include "protocol/comm_log.h"
#include "protocol/exchange_frame.h"
#include "protocol/parameter_reply.h"

namespace quivo::protocol {
namespace {

constexpr std::string_view kEtx = "\x03";
constexpr std::string_view kExit = "EXIT\r";

// The unit's first two bytes after ETX: the prompt, or the refusal it gives instead.
constexpr std::pair<std::string_view, PcModeEntry> kHandshakeAnswers[] = {
    {"$>", PcModeEntry::Entered},
    {"E1", PcModeEntry::Calibrating},
    {"E2", PcModeEntry::BusyOrAsleep},
    {"E3", PcModeEntry::AlarmActive},
};

PcModeEntry HandshakeResult(std::string_view answer)
{
    for (const auto& [start, entry] : kHandshakeAnswers)
        if (answer.starts_with(start))
            return entry;
    return PcModeEntry::NoAnswer;
}

}  // namespace

PcModeEntry EnterPcMode(link::SerialPort& port, bool resetLog)
{
    if (!StartExchange(port, kEtx) || !AwaitAnswer(port, 2))
        return PcModeEntry::NoAnswer;
    const PcModeEntry result = HandshakeResult(TakeAll(port));
    if (result == PcModeEntry::Entered && resetLog)
        ResetCommLog();
    return result;
}

bool ExitPcMode(link::SerialPort& port)
{
    // The reader keeps dropping what comes: the unit's answer to EXIT is of no interest.
    port.ClearRing();
    return port.SerialWrite(kExit) == platform::WriteResult::Written;
}

std::optional<std::int32_t> ReadParameter(link::SerialPort& port, std::string_view command)
{
    const auto reply = PromptedExchange(port, command);
    if (!reply)
        return std::nullopt;
    const std::optional<std::int32_t> value = ParseParameterReply(*reply);
    AppendCommLog(*reply);
    return value;
}

CommandAnswer WriteParameter(link::SerialPort& port, std::string_view head, std::int32_t value)
{
    return SendCommand(port, std::string(head) + ' ' + std::to_string(value) + '\r');
}

CommandAnswer SendCommand(link::SerialPort& port, std::string_view command)
{
    if (!StartExchange(port, command))
        return CommandAnswer::NotSent;
    std::this_thread::sleep_for(kCommandPause);
    // Two bytes tell what the unit said; a single byte is still an answer, told when the
    // wait for the second has run out.
    const bool whole = AwaitAnswer(port, 2);
    const std::string answer = TakeAll(port);
    if (!whole && port.RingOverflowed())
        return CommandAnswer::NoAnswer;
    return JudgeCommandAnswer(answer);
}

}  // namespace quivo::protocol
