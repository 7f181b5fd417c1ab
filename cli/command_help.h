// The Japanese help of quivo-cli, written from the command table as CLI11's formatter: the
// tool's help lists every command and the common options; a command's help lists its own
// options and the common ones that apply to it.
#pragma once

#include <string>

#include <CLI/CLI.hpp>

#include "cli/command_table.h"

namespace quivo::cli {

/// "write FILE [--backup FILE | --no-backup] [--no-verify] [--dry-run]": the command, its
/// arguments and its options as the usage line shows them.
std::string Synopsis(const CommandRow& command);

/// An option's long name ("--output"), or its short one when it has no long name.
std::string LongName(const OptionRow& option);

/// The name a usage line shows for an option: the first of its names ("-o", "--yes").
std::string UsageName(const OptionRow& option);

/// The help of the tool (an app without a command of the table) or of the command the app is.
class CommandHelp : public CLI::FormatterBase {
public:
    std::string make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const override;
};

}  // namespace quivo::cli
