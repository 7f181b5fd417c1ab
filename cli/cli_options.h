// The command line of quivo-cli: one command of the command table, its arguments, and its
// options, parsed by CLI11; the tool's help and each command's.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quivo::cli {

struct CliOptions {
    std::string command;               // a command of the command table: ports, read, export, write, ...
    std::vector<std::string> args;     // the command's own arguments
    std::string port;                  // -p/--port PATH
    bool demo = false;                 // --demo: a simulated unit started for the run
    bool help = false;                 // -h/--help (of the tool, or of the command given)
    bool version = false;              // --version
    bool yes = false;                  // -y/--yes: answer the command's question
    bool quiet = false;                // -q/--quiet: no notices
    bool verbose = false;              // -v/--verbose: every command and reply
    bool json = false;                 // --json
    std::string output;                // -o/--output FILE
    std::string backup;                // --backup FILE (write)
    bool noBackup = false;             // --no-backup (write)
    bool noVerify = false;             // --no-verify (write)
    bool dryRun = false;               // --dry-run (write)
    std::string pdf;                   // --pdf FILE (report)
    std::string site;                  // --site TEXT (report, job start)
    std::string address;               // --address TEXT (report, job start)
    std::string place;                 // --place TEXT (report, job start)
    std::string serial;                // --serial TEXT (report, job start)
    std::string owner;                 // --owner TEXT (report, job start)
    std::string contractor;            // --contractor TEXT (report, job start)
    std::string technician;            // --technician TEXT (report, job start)
    std::string note;                  // --note TEXT (report, job start)
    std::string since;                 // --since TIME or DATE (report)
    std::string course;                // --course NAME (preview)
    std::string courseFile;            // --course-file FILE (preview)
    std::vector<std::string> records;  // --record RECORD (preview), as often as given
    std::string date;                  // --date YYYY-MM-DD (log)
    std::string job;                   // --job ID (log)
};

/// The options, or nothing (with `error` set, in Japanese) when the command line is not
/// understood. With --help or --version the command and its arguments are not checked.
std::optional<CliOptions> ParseCliOptions(const std::vector<std::string>& argv, std::string& error);

/// "quivo-cli VERSION".
std::string CliVersion();

/// The tool's help, or a command's help when `command` is one of the commands: its usage,
/// its own options and the common ones that apply to it, the exit statuses.
std::string CliHelp(const std::string& command);

}  // namespace quivo::cli
