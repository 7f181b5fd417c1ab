// How a fault bends the unit's answer into what actually goes on the wire.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "sim/fault_rules.h"

namespace quivo::sim {

/// One piece of output: bytes written `after` the command arrived, then the line closed if
/// `hangUp` is set.
struct Output {
    std::chrono::milliseconds after{0};
    std::string bytes;
    bool hangUp = false;
};

/// The refusal text ("E1", "E2", "E3") of a refusing fault; nothing for any other fault.
std::optional<std::string> RefusalText(Fault fault);

/// The outputs for a command whose normal answer is `answer`, under `rule`.
std::vector<Output> ShapeAnswer(std::string answer, const FaultRule& rule);

}  // namespace quivo::sim
