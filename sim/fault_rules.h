// Which misbehaviour and which fixed reply the simulated unit applies to a command.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "sim/simulated_unit.h"

namespace quivo::sim {

struct FaultRule {
    Fault fault = Fault::None;
    std::chrono::milliseconds delay{0};
};

/// True for a set command, "KEY W" with or without its value ("ASI W 45", "ARL W 1").
bool IsSetCommand(std::string_view command);

/// The name a rule is set under: "ETX" for the handshake byte, the head of a set command
/// ("ASI W 45" gives "ASI W"), otherwise the command text itself.
std::string RuleName(std::string_view command);

/// Not thread-safe: the owner serialises every call.
class FaultRules {
public:
    /// name: a RuleName or "*" for every command. Replaces an earlier fault for the name.
    void SetFault(const std::string& name, FaultRule rule);
    /// name: a RuleName or "*". Replaces an earlier reply for the name.
    void SetReply(const std::string& name, std::string bytes);
    /// Forgets every fault and every reply.
    void Clear();
    /// The command's own fault if it has one, else the fault set for every command.
    FaultRule FaultFor(std::string_view name) const;
    /// The command's own reply if it has one, else the reply set for every command.
    std::optional<std::string> ReplyFor(std::string_view name) const;

private:
    std::map<std::string, FaultRule, std::less<>> faults_;
    std::map<std::string, std::string, std::less<>> replies_;
};

}  // namespace quivo::sim
