// The commands of quivo-cli, each declared once: its name, its arguments, its Japanese
// summary, its options with their values and Japanese help, and its handler. The parser,
// the help and the run all read this table; adding a command is a row in command_table.cpp
// and its handler in a file of cli/commands/.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_options.h"

namespace quivo::cli {

class CommandRun;

/// Runs a command once its command line is understood; returns the exit status of exit_codes.h.
using CommandHandler = int (*)(CommandRun& run);

/// What is wrong with an option's value, said of `option`; empty when nothing is.
using ValueCheck = std::string (*)(std::string_view option, const std::string& value);

struct OptionRow {
    const char* names = "";       // as CLI11 takes them; the usage line shows the first: "-o,--output", "--yes,-y"
    const char* value = nullptr;  // the value as the help names it ("FILE"); nullptr for a flag
    const char* help = "";        // one line of Japanese
    std::string CliOptions::*text = nullptr;  // where a value goes
    std::vector<std::string> CliOptions::*list = nullptr;  // where the values of an option given as often as wanted go
    bool CliOptions::*flag = nullptr;         // where a flag goes
    ValueCheck check = nullptr;               // the value's own rule, checked once the command is known
    bool excludesNext = false;  // it cannot go with the next option of the row, nor with those the next excludes: "[A | B | C]"
    const char* required = nullptr;           // when the command needs it: what it gives ("書き込むファイル")
};

/// Which commands a common option applies to, as their help lists it.
enum class AppliesTo {
    All,
    UnitCommands,    // those that talk to a unit
    AskingCommands,  // those that ask before they change the unit
};

/// Where the usage line of a command it applies to shows a common option.
enum class UsageShows {
    Never,
    Synopsis,     // wherever the command's usage is shown: in the tool's help too
    CommandHelp,  // in the command's own help
};

struct CommonOption {
    OptionRow row;
    AppliesTo appliesTo = AppliesTo::All;
    UsageShows usage = UsageShows::Never;
    bool refusedElsewhere = false;  // a command it does not apply to refuses it
};

struct CommandRow {
    const char* name = "";
    const char* arguments = "";  // as the usage line shows them ("FILE", "a|b|c|buzzer on|off")
    std::size_t minArgs = 0;
    std::size_t maxArgs = 0;
    const char* summary = "";           // one line of Japanese
    std::vector<OptionRow> options{};  // its own, in the order of its usage line
    CommandHandler handler = nullptr;
    bool talksToUnit = false;
    bool asks = false;  // asks before it changes the unit (--yes answers)
};

/// The commands, in the order of the tool's help.
const std::vector<CommandRow>& Commands();

/// The options every command understands, in the order of the help.
const std::vector<CommonOption>& CommonOptions();

/// The command named `name`; nullptr when there is none.
const CommandRow* FindCommand(std::string_view name);

/// True when the common option applies to `command`.
bool Applies(const CommonOption& option, const CommandRow& command);

/// True when the command talks to a unit (and so needs a port).
bool NeedsUnit(const std::string& command);

}  // namespace quivo::cli
