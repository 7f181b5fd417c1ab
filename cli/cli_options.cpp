// The command line of quivo-cli.
#include "cli_options.h"

namespace quivo::cli {

const char* CliUsage()
{
    return "usage: quivo-cli COMMAND (--port PATH | --demo)\n"
           "commands:\n"
           "  read                   read the seventeen parameters, the maximum intensity and the history;\n"
           "                         prints the settings lines, then the history\n"
           "  write FILE             load a settings file (.csv) over the start values, check it and write it\n"
           "  clear-max              clear the measured maximum intensity\n"
           "  delete-history         delete the history\n"
           "  test a|b|c|buzzer on|off   switch a relay or the buzzer for a test\n"
           "  pc-exit                force the unit out of PC mode\n"
           "--port PATH   the serial device (or pseudo-terminal) the unit is on\n"
           "--demo        start a simulated unit for this run and use it\n"
           "exit status: 0 done; 1 the operation failed or its output could not be written;\n"
           "2 a wrong command line; 128+N stopped by signal N (SIGINT, SIGTERM, SIGHUP): the\n"
           "exchange under way ends first and the unit is taken out of PC mode\n";
}

std::optional<CliOptions> ParseCliOptions(const std::vector<std::string>& argv, std::string& error)
{
    CliOptions options;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        const std::string& word = argv[i];
        if (word == "--demo") {
            options.demo = true;
        } else if (word == "--port") {
            if (i + 1 == argv.size()) {
                error = "--port needs a device path";
                return std::nullopt;
            }
            options.port = argv[++i];
        } else if (word.starts_with("--")) {
            error = "unknown option " + word;
            return std::nullopt;
        } else if (options.command.empty()) {
            options.command = word;
        } else {
            options.args.push_back(word);
        }
    }
    struct Arity {
        const char* command;
        std::size_t args;
    };
    for (Arity arity : {Arity{"read", 0}, Arity{"write", 1}, Arity{"clear-max", 0}, Arity{"delete-history", 0},
                        Arity{"pc-exit", 0}, Arity{"test", 2}}) {
        if (options.command != arity.command)
            continue;
        if (options.args.size() != arity.args) {
            error = options.command + " takes " + std::to_string(arity.args) + " argument(s)";
            return std::nullopt;
        }
        if (options.demo == !options.port.empty()) {
            error = "give either --port PATH or --demo";
            return std::nullopt;
        }
        return options;
    }
    error = options.command.empty() ? "no command given" : "unknown command " + options.command;
    return std::nullopt;
}

}  // namespace quivo::cli
