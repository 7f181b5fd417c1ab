// How the simulated unit carries out each command of its PC mode.
#include "sim/unit_model.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "sim/state_file.h"

namespace quivo::sim {
namespace {

// Every answer ends with the prompt '>'. NG marks a command the unit refuses, cannot read, or
// cannot save to the file.
constexpr std::string_view kDone = "OK\r\n>";
constexpr std::string_view kRejected = "NG\r\n>";
// HIST always lists this many entries, filling the slots after the kept events with the empty
// marker.
constexpr std::size_t kHistoryLength = 9;
// An intensity above 7.9 marks an unused history slot; the display stops at the first one.
constexpr std::string_view kEmptyHistoryEntry = "255,0";
// These are paired by position with kTestOutputLetters, so index 3 is both BZZ and 'Z'.
constexpr std::array<std::string_view, 4> kTestOutputHeads{"ARL", "BRL", "CRL", "BZZ"};
constexpr std::array<char, 4> kTestOutputLetters{'A', 'B', 'C', 'Z'};

std::optional<std::int32_t> ParseDecimal(std::string_view text)
{
    // Only trailing blanks are trimmed and a leading '+' dropped, since from_chars accepts
    // neither. "+12 " gives 12, " 12" fails, and a value outside int32 gives nothing.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// "KEY R" or "KEY W value": the three-letter head and what follows it.
struct CommandParts {
    std::string_view head;
    char verb = 0;
    std::string_view argument;
};

std::optional<CommandParts> SplitCommand(std::string_view command)
{
    // Position 3 must be the space after the head and position 4 the verb. "ASI R" splits as R,
    // and "ASI W 10" splits as W with argument "10". "ASI W " and "ASI R 1" give nothing.
    if (command.size() < 5 || command[3] != ' ')
        return std::nullopt;
    CommandParts parts{command.substr(0, 3), command[4], {}};
    if (parts.verb == 'R' && command.size() == 5)
        return parts;
    if (parts.verb == 'W' && command.size() > 6 && command[5] == ' ') {
        parts.argument = command.substr(6);
        return parts;
    }
    return std::nullopt;
}

}  // namespace

UnitModel::UnitModel(std::string statePath) : statePath_(std::move(statePath))
{
    // The working values copy the stored ones only when the file opened; keys absent from the file
    // keep their start values in both.
    if (!statePath_.empty() && LoadStoredParameters(statePath_, stored_))
        working_ = stored_;
}

std::string UnitModel::EnterPcMode()
{
    pcMode_ = true;
    return "$>";
}

std::string UnitModel::Execute(std::string_view command)
{
    // The whole-word commands are matched first, because none of them is long enough for
    // SplitCommand, which would reject them.
    if (command == "EXIT") {
        pcMode_ = false;
        return {};
    }
    if (command == "SAVE")
        return Save();
    if (command == "HIST")
        return HistoryReply();
    if (command == "CLR") {
        maxIntensity_ = 0;
        return std::string(kDone);
    }
    if (command == "DEL") {
        history_.clear();
        return std::string(kDone);
    }
    const auto parts = SplitCommand(command);
    if (!parts)
        return std::string(kRejected);
    // Parameter keys are checked before the test-output heads, and test outputs accept only W, so
    // reading a test-output head that is no key gets NG.
    if (const auto index = settings::ParameterIndex(parts->head)) {
        return parts->verb == 'R' ? ReadParameter(*index) : WriteParameter(*index, parts->argument);
    }
    for (std::size_t output = 0; output < kTestOutputHeads.size(); ++output) {
        if (parts->head == kTestOutputHeads[output] && parts->verb == 'W') {
            return SwitchTestOutput(output, parts->argument);
        }
    }
    return std::string(kRejected);
}

std::int32_t UnitModel::Parameter(std::string_view key) const
{
    const auto index = settings::ParameterIndex(key);
    return index ? working_[*index] : 0;
}

void UnitModel::SetParameter(std::string_view key, std::int32_t value)
{
    if (const auto index = settings::ParameterIndex(key))
        working_[*index] = value;
}

std::int32_t UnitModel::StoredParameter(std::string_view key) const
{
    const auto index = settings::ParameterIndex(key);
    return index ? stored_[*index] : 0;
}

void UnitModel::SetHistory(std::vector<std::pair<int, int>> events)
{
    // Events past the ninth are dropped, so HIST never holds more than it prints.
    if (events.size() > kHistoryLength)
        events.resize(kHistoryLength);
    history_ = std::move(events);
}

bool UnitModel::TestOutputOn(char which) const
{
    for (std::size_t output = 0; output < kTestOutputLetters.size(); ++output) {
        if (kTestOutputLetters[output] == which)
            return testOutputs_[output];
    }
    return false;
}

// Negative values go out as their 32-bit two's complement, as the unit's firmware prints them.
std::string UnitModel::ReadParameter(std::size_t index) const
{
    char text[16];
    // The cast prints negatives as two's complement. -1 gives "FFFFFFFFh\r\n>", 12 bytes plus the
    // terminator, so 16 bytes always suffice.
    std::snprintf(text, sizeof text, "%Xh\r\n>", static_cast<std::uint32_t>(working_[index]));
    return text;
}

std::string UnitModel::WriteParameter(std::size_t index, std::string_view valueText)
{
    const auto value = ParseDecimal(valueText);
    if (!value)
        return std::string(kRejected);
    working_[index] = *value;
    return std::string(kDone);
}

std::string UnitModel::SwitchTestOutput(std::size_t output, std::string_view valueText)
{
    const auto value = ParseDecimal(valueText);
    // Only 0 or 1 switch an output; any other number or text is refused and leaves the output
    // unchanged.
    if (!value || (*value != 0 && *value != 1))
        return std::string(kRejected);
    testOutputs_[output] = *value == 1;
    return std::string(kDone);
}

// The stored copy changes even when the file cannot be written, as it does in the unit's own
// memory; the NG answer tells that the copy will not survive a restart.
std::string UnitModel::Save()
{
    stored_ = working_;
    // With no state path, SAVE only updates the in-memory copy and answers OK.
    if (!statePath_.empty() && !SaveStoredParameters(statePath_, stored_)) {
        return std::string(kRejected);
    }
    return std::string(kDone);
}

std::string UnitModel::HistoryReply() const
{
    // With the default state the reply is "52", then "52,1", "38,3" and "27,4", then six "255,0"
    // lines, each ended by CRLF, and a final '>'.
    std::string reply = std::to_string(maxIntensity_) + "\r\n";
    for (std::size_t k = 0; k < kHistoryLength; ++k) {
        if (k < history_.size()) {
            reply += std::to_string(history_[k].first) + ',' + std::to_string(history_[k].second);
        } else {
            reply += kEmptyHistoryEntry;
        }
        reply += "\r\n";
    }
    reply += '>';
    return reply;
}

}  // namespace quivo::sim
