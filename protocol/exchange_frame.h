// The steps every command exchange shares: send, wait for the answer, collect it.
// Used only by the exchanges of this folder, on the thread that owns the SerialPort.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "link/serial_port.h"

namespace quivo::protocol {

/// Every wait for an answer ends after this long, counted from the end of the pause.
inline constexpr std::chrono::milliseconds kAnswerLimit{1000};
/// The unit needs these pauses between taking a command and answering it: before a reply
/// that ends with the prompt (parameter reads, the history), and before any other answer.
inline constexpr std::chrono::milliseconds kPromptedReplyPause{200};
inline constexpr std::chrono::milliseconds kCommandPause{100};

/// Empties the ring, has the reader keep what arrives, and writes the command.
/// False when the command was not written; the reader then drops again.
bool StartExchange(link::SerialPort& port, std::string_view command);

/// Waits until the ring holds at least minCount bytes or kAnswerLimit passes, then has the
/// reader drop what still comes. True when the bytes came in time and the ring did not
/// overflow meanwhile.
bool AwaitAnswer(link::SerialPort& port, int minCount);

/// Starts the exchange of a command answered with a prompted reply, waits kPromptedReplyPause,
/// then collects the reply until its last byte is the prompt '>' or kAnswerLimit passes, and
/// has the reader drop what still comes. The reply, prompt included; nothing when the command
/// was not written, the reply did not end with the prompt in time, or it overran (more than
/// 1024 bytes at one take, more than 4096 in all, counted also while the ring filled up
/// during the pause).
std::optional<std::string> PromptedExchange(link::SerialPort& port, std::string_view command);

/// Takes everything the ring holds.
std::string TakeAll(link::SerialPort& port);

}  // namespace quivo::protocol
