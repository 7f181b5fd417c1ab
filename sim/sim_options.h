// The command line of quivo-sim.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "sim/simulated_unit.h"

namespace quivo::sim {

struct FaultOption {
    std::string command;
    Fault fault = Fault::None;
    std::chrono::milliseconds delay{0};
};

struct ReplyOption {
    std::string command;
    std::string bytes;
};

struct SimOptions {
    std::string statePath;
    std::string recordPath;
    std::string quake;  // a built-in course's name or a course file, played at start and on SIGUSR1
    std::vector<FaultOption> faults;
    std::vector<ReplyOption> replies;
    bool stdinLifetime = false;
    bool help = false;
    bool version = false;
};

/// Reads the arguments after the program name; on a bad one gives nothing and tells why.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& arguments, std::string& error);

/// The text of `quivo-sim --help`.
const char* SimUsage();

}  // namespace quivo::sim
