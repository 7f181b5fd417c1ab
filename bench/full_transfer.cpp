// The read and write sequences the tool's operations run, with their byte counts.
#include "bench/full_transfer.h"

#include <cstdio>
#include <thread>

#include "protocol/command_exchange.h"
#include "protocol/history_query.h"
#include "settings/parameter_table.h"

namespace quivo::bench {
namespace {

using namespace std::chrono_literals;

// The operations pause this long between two exchanges.
constexpr auto kOperationPause = 5ms;
// quivo-sim's answers: "$>" to ETX, "OK\r\n>" to a set command or SAVE, nothing to EXIT.
constexpr std::size_t kHandshakeReply = 2;
constexpr std::size_t kSetReply = 5;

// A read reply as quivo-sim sends it: the value in hexadecimal, 'h', CR LF, '>'.
std::size_t ReadReplyLength(std::int32_t value)
{
    char text[16];
    return static_cast<std::size_t>(std::snprintf(text, sizeof text, "%Xh\r\n>", static_cast<std::uint32_t>(value)));
}

// The history reply as quivo-sim sends it: the maximum and nine pairs, each ended by CR LF.
std::size_t HistoryReplyLength(const protocol::HistoryReport& report)
{
    std::size_t length = std::to_string(report.maxIntensity).size() + 2;
    for (const auto& entry : report.entries)
        length += std::to_string(entry.intensity).size() + 1 + std::to_string(entry.relays).size() + 2;
    return length + 1;
}

// Marks the transfer failed at `what` and hands back the outcome so far.
TransferOutcome Fail(TransferOutcome& outcome, std::string what)
{
    outcome.ok = false;
    outcome.failure = std::move(what);
    return outcome;
}

bool Enter(link::SerialPort& port, bool resetLog, TransferOutcome& outcome)
{
    outcome.commandBytes += 1;
    const auto start = std::chrono::steady_clock::now();
    const protocol::PcModeEntry entered = protocol::EnterPcMode(port, resetLog);
    outcome.entry = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    if (entered != protocol::PcModeEntry::Entered) {
        Fail(outcome, "EnterPcMode");
        return false;
    }
    outcome.replyBytes += kHandshakeReply;
    return true;
}

void Exit(link::SerialPort& port, TransferOutcome& outcome)
{
    outcome.commandBytes += 5;
    if (!protocol::ExitPcMode(port))
        Fail(outcome, "ExitPcMode");
}

}  // namespace

TransferOutcome RunFullRead(link::SerialPort& port)
{
    TransferOutcome outcome;
    if (!Enter(port, true, outcome))
        return outcome;
    for (const auto key : settings::kSettingsKeys) {
        std::this_thread::sleep_for(kOperationPause);
        const std::string command = std::string(key) + " R\r";
        outcome.commandBytes += command.size();
        const std::optional<std::int32_t> value = protocol::ReadParameter(port, command);
        if (!value)
            return Fail(outcome, "ReadParameter " + std::string(key));
        outcome.replyBytes += ReadReplyLength(*value);
    }
    outcome.commandBytes += 5;
    const std::optional<protocol::HistoryReport> report = protocol::ReadHistory(port);
    if (!report)
        return Fail(outcome, "ReadHistory");
    outcome.replyBytes += HistoryReplyLength(*report);
    Exit(port, outcome);
    return outcome;
}

TransferOutcome RunFullWrite(link::SerialPort& port)
{
    TransferOutcome outcome;
    if (!Enter(port, false, outcome))
        return outcome;
    for (std::size_t i = 0; i < settings::kParameterCount; ++i) {
        const std::string head = std::string(settings::kSettingsKeys[i]) + " W";
        const std::int32_t value = settings::kStartValues[i];
        outcome.commandBytes += head.size() + 1 + std::to_string(value).size() + 1;
        if (!protocol::Answered(protocol::WriteParameter(port, head, value)))
            return Fail(outcome, "WriteParameter " + head);
        outcome.replyBytes += kSetReply;
        std::this_thread::sleep_for(kOperationPause);
    }
    outcome.commandBytes += 5;
    if (protocol::SendCommand(port, "SAVE\r") != protocol::CommandAnswer::Confirmed)
        return Fail(outcome, "SendCommand SAVE");
    outcome.replyBytes += kSetReply;
    Exit(port, outcome);
    return outcome;
}

}  // namespace quivo::bench
