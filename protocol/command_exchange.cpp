// The PC-mode handshake, parameter reads and writes, and plain commands.
#include "protocol/command_exchange.h"

#include <string>
#include <thread>

#include "protocol/comm_log.h"
#include "protocol/exchange_frame.h"
#include "protocol/parameter_reply.h"

namespace quivo::protocol {
namespace {

constexpr std::string_view kEtx = "\x03";
constexpr std::string_view kExit = "EXIT\r";

int HandshakeResult(char first, char second) {
    if (first == '$') return second == '>' ? kPcModeEntered : kPcModeNoAnswer;
    if (first != 'E') return kPcModeNoAnswer;
    switch (second) {
        case '1': return kPcModeCalibrating;
        case '2': return kPcModeBusyOrAsleep;
        case '3': return kPcModeAlarmActive;
        default: return kPcModeNoAnswer;
    }
}

}  // namespace

int EnterPcMode(link::SerialPort& port, bool resetLog) {
    if (!StartExchange(port, kEtx) || !AwaitAnswer(port, 2)) return kPcModeNoAnswer;
    const std::string answer = TakeAll(port);
    const int result = HandshakeResult(answer[0], answer[1]);
    if (result == kPcModeEntered && resetLog) ResetCommLog();
    return result;
}

int ExitPcMode(link::SerialPort& port) {
    // The reader keeps dropping what comes: the unit's answer to EXIT is of no interest.
    port.ClearRing();
    return port.SerialWrite(kExit) == link::kWriteDone ? 1 : 0;
}

int ReadParameter(link::SerialPort& port, std::string_view command, std::int32_t& value) {
    if (!StartExchange(port, command)) return 0;
    std::this_thread::sleep_for(kPromptedReplyPause);
    const auto reply = CollectPromptedReply(port);
    if (!reply) return 0;
    const bool good = ParseParameterReply(*reply, value);
    AppendCommLog(*reply);
    return good ? 1 : 0;
}

int WriteParameter(link::SerialPort& port, std::string_view head, std::int32_t value) {
    return SendCommand(port, std::string(head) + ' ' + std::to_string(value) + '\r');
}

int SendCommand(link::SerialPort& port, std::string_view command) {
    if (!StartExchange(port, command)) return 0;
    std::this_thread::sleep_for(kCommandPause);
    if (!AwaitAnswer(port, 1)) return 0;
    // The answer is not examined: any answer means the unit took the command.
    TakeAll(port);
    return 1;
}

}  // namespace quivo::protocol
