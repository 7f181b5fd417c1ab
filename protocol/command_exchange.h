// The unit's command protocol: entering and leaving PC mode, reading and setting one
// parameter, plain commands.
//
// Every exchange runs on the thread that owns the open SerialPort and blocks it until the
// unit has answered or the exchange's time limit (1 s after its pause) has passed. None
// shows a message; the caller turns a failure into one of the DeviceErrorMessages.
#pragma once

#include <cstdint>
#include <string_view>

#include "link/serial_port.h"

namespace quivo::protocol {

/// Results of EnterPcMode.
inline constexpr int kPcModeEntered = 0;
inline constexpr int kPcModeCalibrating = -1;  // the unit answered "E1"
inline constexpr int kPcModeBusyOrAsleep = -2; // "E2": in operation state or asleep
inline constexpr int kPcModeAlarmActive = -3;  // "E3": raising an alarm
inline constexpr int kPcModeNoAnswer = -4;     // ETX not written, no answer, or none of the above

/// Sends ETX and reads the first two bytes of the answer: kPcModeEntered on "$>", else
/// one of the refusals above. On entry with resetLog set, empties the communication log.
int EnterPcMode(link::SerialPort& port, bool resetLog);

/// Sends "EXIT\r" without waiting for an answer: 1 when it was written, 0 when not.
int ExitPcMode(link::SerialPort& port);

/// Sends a read command ("ASI R\r") and reads the hexadecimal value of its reply into value.
/// 1 when read; 0 when the command was not written or no complete reply came (value
/// untouched), or when the reply is bad (value 0). Every complete reply is appended to the
/// communication log.
int ReadParameter(link::SerialPort& port, std::string_view command, std::int32_t& value);

/// Sends head, a space, the value in decimal and CR ("ARL W 1\r"): 1 when any answer came,
/// 0 when the command was not written or nothing came.
int WriteParameter(link::SerialPort& port, std::string_view head, std::int32_t value);

/// Sends the command text unchanged ("CLR\r"): 1 when any answer came, 0 otherwise.
int SendCommand(link::SerialPort& port, std::string_view command);

}  // namespace quivo::protocol
