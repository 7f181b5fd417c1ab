// The unit's command protocol: entering and leaving PC mode, reading and setting one
// parameter, plain commands.
//
// Every exchange runs on the thread that owns the open SerialPort and blocks it until the
// unit has answered or the exchange's time limit (1 s after its pause) has passed. None
// shows a message; the caller turns a failure into one of the DeviceErrorMessages.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "link/serial_port.h"
#include "protocol/command_answer.h"
#include "protocol/pc_mode_entry.h"

namespace quivo::protocol {

/// Sends ETX and reads the first two bytes of the answer: Entered on "$>", else the refusal
/// the answer stands for. On entry with resetLog set, empties the communication log.
PcModeEntry EnterPcMode(link::SerialPort& port, bool resetLog);

/// Sends "EXIT\r" without waiting for an answer: true when it was written.
bool ExitPcMode(link::SerialPort& port);

/// Sends a read command ("ASI R\r") and reads the hexadecimal value of its reply. Nothing
/// when the command was not written, no complete reply came, or the reply is bad. Every
/// complete reply is appended to the communication log.
std::optional<std::int32_t> ReadParameter(link::SerialPort& port, std::string_view command);

/// Sends head, a space, the value in decimal and CR ("ARL W 1\r") and tells how the unit
/// answered (`Answered` is true when any answer came).
CommandAnswer WriteParameter(link::SerialPort& port, std::string_view head, std::int32_t value);

/// Sends the command text unchanged ("CLR\r") and tells how the unit answered.
CommandAnswer SendCommand(link::SerialPort& port, std::string_view command);

}  // namespace quivo::protocol
