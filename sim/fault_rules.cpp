// Lookup of the per-command and every-command fault rules.
#include "sim/fault_rules.h"

namespace quivo::sim {
namespace {

constexpr std::string_view kEveryCommand = "*";

template <typename Map>
auto FindRule(const Map& rules, std::string_view name)
{
    auto found = rules.find(name);
    return found != rules.end() ? found : rules.find(kEveryCommand);
}

}  // namespace

bool IsSetCommand(std::string_view command)
{
    return command.size() >= 5 && command.substr(3, 2) == " W" && (command.size() == 5 || command[5] == ' ');
}

std::string RuleName(std::string_view command)
{
    if (command == "\x03")
        return "ETX";
    return std::string(IsSetCommand(command) ? command.substr(0, 5) : command);
}

void FaultRules::SetFault(const std::string& name, FaultRule rule)
{
    faults_[name] = rule;
}

void FaultRules::SetReply(const std::string& name, std::string bytes)
{
    replies_[name] = std::move(bytes);
}

void FaultRules::Clear()
{
    faults_.clear();
    replies_.clear();
}

FaultRule FaultRules::FaultFor(std::string_view name) const
{
    const auto found = FindRule(faults_, name);
    return found != faults_.end() ? found->second : FaultRule{};
}

std::optional<std::string> FaultRules::ReplyFor(std::string_view name) const
{
    const auto found = FindRule(replies_, name);
    if (found == replies_.end())
        return std::nullopt;
    return found->second;
}

}  // namespace quivo::sim
