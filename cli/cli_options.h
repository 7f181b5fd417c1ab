// The command line of quivo-cli: one command, its arguments, and options that may stand
// anywhere on the line.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "operations/report_form.h"

namespace quivo::cli {

struct CliOptions {
    std::string command;             // ports, read, export, write, check, diff, clear-max, ...
    std::vector<std::string> args;   // the command's own arguments
    std::string port;                // -p/--port PATH
    bool demo = false;               // --demo: a simulated unit started for the run
    bool help = false;               // -h/--help (of the tool, or of the command given)
    bool version = false;            // --version
    bool yes = false;                // -y/--yes: answer the command's question
    bool quiet = false;              // -q/--quiet: no notices
    bool verbose = false;            // -v/--verbose: every command and reply
    bool json = false;               // --json (ports, read)
    std::string output;              // -o/--output FILE (read)
    std::string backup;              // --backup FILE (write)
    bool noBackup = false;           // --no-backup (write)
    bool noVerify = false;           // --no-verify (write)
    bool dryRun = false;             // --dry-run (write)
    operations::ReportTexts report;  // --site, --place, --technician, --note TEXT (report)
    std::string since;               // --since TIME (report)
    std::string course;              // --course NAME (preview)
    std::string courseFile;          // --course-file FILE (preview)
    std::string date;                // --date YYYY-MM-DD (log)
};

/// The options, or nothing (with `error` set) when the command line is not understood.
/// With --help or --version the command and its arguments are not checked.
std::optional<CliOptions> ParseCliOptions(const std::vector<std::string>& argv, std::string& error);

/// True when the command talks to a unit (and so needs a port).
bool NeedsUnit(const std::string& command);

/// "quivo-cli VERSION".
std::string CliVersion();

/// The tool's help, or a command's help when `command` is one of the commands.
std::string CliHelp(const std::string& command);

}  // namespace quivo::cli
