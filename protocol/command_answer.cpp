// How the unit answered a set command or a plain command.
#include "protocol/command_answer.h"

#include <utility>

namespace quivo::protocol {
namespace {

constexpr std::pair<std::string_view, CommandAnswer> kAnswers[] = {
    {"OK", CommandAnswer::Confirmed},    {"NG", CommandAnswer::Rejected},    {"E1", CommandAnswer::Calibrating},
    {"E2", CommandAnswer::BusyOrAsleep}, {"E3", CommandAnswer::AlarmActive},
};

}  // namespace

CommandAnswer JudgeCommandAnswer(std::string_view answer)
{
    if (answer.empty())
        return CommandAnswer::NoAnswer;
    for (const auto& [start, meaning] : kAnswers)
        if (answer.starts_with(start))
            return meaning;
    return CommandAnswer::Unrecognised;
}

}  // namespace quivo::protocol
