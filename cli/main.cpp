// quivo-cli: the dialog's operations from the command line.
#include <iostream>
#include <memory>

#include "cli/cli_options.h"
#include "cli/command_table.h"
#include "cli/exit_codes.h"
#include "cli/run_command.h"
#include "cli/standard_output.h"
#include "cli/stop_signals.h"
#include "cli/system_words.h"
#include "platform/process/program_environment.h"
#include "platform/process/standard_streams.h"
#include "platform/system_text/system_texts.h"
#include "sim/demo_unit.h"
#include "sim/simulated_unit.h"

namespace {

// Help and the version go to standard output like any reading, so that a full disk is
// told there too.
int Print(const std::string& text)
{
    quivo::cli::StandardOutputStream output;
    output << text;
    const int error = output.Close();
    if (error == 0)
        return quivo::cli::kExitDone;
    std::cerr << "quivo-cli: 標準出力に書き込めません: " << quivo::platform::SystemErrorText(error) << "\n";
    return quivo::cli::kExitLocalFile;
}

}  // namespace

int main(int argc, char** argv)
{
    quivo::platform::PrepareStandardStreams();
    quivo::platform::UseTheUsersLanguageForSystemTexts();
    // Before the simulated unit's and the port's threads exist.
    if (const int stopError = quivo::cli::StopOnSignals()) {
        std::cerr << "quivo-cli: " << quivo::cli::StopSetupFailure() << ": "
                  << quivo::platform::SystemErrorText(stopError) << "\n";
        return 1;
    }
    std::string error;
    auto options = quivo::cli::ParseCliOptions(quivo::platform::ProgramArguments(argc, argv), error);
    if (!options) {
        std::cerr << "quivo-cli: " << error << "\n(quivo-cli --help で使い方を表示します)\n";
        return quivo::cli::kExitRefused;
    }
    if (options->help)
        return Print(quivo::cli::CliHelp(options->command));
    if (options->version)
        return Print(quivo::cli::CliVersion() + "\n");

    std::unique_ptr<quivo::sim::SimulatedUnit> unit;
    if (options->demo && quivo::cli::NeedsUnit(options->command)) {
        unit = quivo::sim::StartDemoUnit();
        if (!unit) {
            std::cerr << "quivo-cli: 模擬装置を開始できませんでした\n";
            return quivo::cli::kExitPort;
        }
        options->port = unit->DevicePath();
        if (!options->quiet)
            std::cerr << "quivo-cli: 模擬装置: " << options->port << "\n";
    }
    using quivo::platform::IsTerminal;
    using quivo::platform::StandardStream;
    const quivo::cli::Terminal terminal{IsTerminal(StandardStream::Error), IsTerminal(StandardStream::Input),
                                        &std::cin};
    // Every write of the reading is checked; a command puts its reading there once it is over,
    // the log as it reads the record. The command tells a failed write, and records after it.
    quivo::cli::StandardOutputStream reading;
    return quivo::cli::RunCommand(*options, {reading, [&reading] { return reading.Close(); }}, std::cerr,
                                  &quivo::cli::SignalStop(), terminal);
}
