// How the unit answered a set command or a plain command, told by the first two bytes of its
// answer: "OK" when it took the command, "NG" when it refused it, and the refusals of PC mode
// ("E1" to "E3") when it cannot act on it now.
#pragma once

#include <string_view>

namespace quivo::protocol {

enum class CommandAnswer {
    Confirmed,     // "OK"
    Unrecognised,  // an answer that is none of the others: the unit answered, but what it said is not known
    Rejected,      // "NG"
    Calibrating,   // "E1"
    BusyOrAsleep,  // "E2": in operation state or asleep
    AlarmActive,   // "E3": raising an alarm
    NoAnswer,      // written, but nothing came in time, or more than the ring holds
    NotSent,       // the command could not be written to the port
};

/// The answer the bytes stand for.
CommandAnswer JudgeCommandAnswer(std::string_view answer);

/// True when the command went out and the unit said something back.
constexpr bool Answered(CommandAnswer answer)
{
    return answer != CommandAnswer::NoAnswer && answer != CommandAnswer::NotSent;
}

/// True when the unit answered but refused the command (NG, E1, E2 or E3).
constexpr bool Refused(CommandAnswer answer)
{
    return answer == CommandAnswer::Rejected || answer == CommandAnswer::Calibrating ||
           answer == CommandAnswer::BusyOrAsleep || answer == CommandAnswer::AlarmActive;
}

}  // namespace quivo::protocol
