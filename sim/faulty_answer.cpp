// The wire form of each fault.
#include "sim/faulty_answer.h"

namespace quivo::sim {
namespace {

// No hexadecimal digit, no 'h' and no prompt, so no reader can take it for an answer.
constexpr std::string_view kGarbage = "#?!*~ %@\r\n";
// Past both the 1024 bytes a reader accepts at once and the 4096 it accepts in all; no prompt.
constexpr std::size_t kFloodLength = 5000;
constexpr std::string_view kTrailing = "\r\n";

}  // namespace

std::optional<std::string> RefusalText(Fault fault)
{
    switch (fault) {
    case Fault::RefuseCalibrating:
        return "E1";
    case Fault::RefuseBusy:
        return "E2";
    case Fault::RefuseAlarm:
        return "E3";
    default:
        return std::nullopt;
    }
}

std::vector<Output> ShapeAnswer(std::string answer, const FaultRule& rule)
{
    switch (rule.fault) {
    case Fault::Silent:
        return {};
    case Fault::Late:
        return {{rule.delay, std::move(answer)}};
    case Fault::Garbage:
        return {{{}, std::string(kGarbage)}};
    case Fault::Flood:
        return {{{}, std::string(kFloodLength, '*')}};
    case Fault::TrailingBytes:
        return {{{}, answer + std::string(kTrailing)}};
    case Fault::HangUp: {
        // Half the answer goes out, then the line dies before the rest.
        std::string firstHalf = answer.substr(0, answer.size() / 2);
        return {{{}, std::move(firstHalf)}, {rule.delay, {}, true}};
    }
    default:
        return {{{}, std::move(answer)}};
    }
}

}  // namespace quivo::sim
