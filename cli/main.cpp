// quivo-cli: the dialog's operations from the command line.
#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>

#include "cli_options.h"
#include "run_command.h"
#include "simulated_unit.h"
#include "standard_output.h"
#include "stop_signals.h"

int main(int argc, char** argv)
{
    quivo::cli::HoldStandardDescriptors();
    // Before the simulated unit's and the port's threads exist.
    if (!quivo::cli::StopOnSignals()) {
        std::cerr << "quivo-cli: シグナルの設定に失敗しました: " << std::strerror(errno) << "\n";
        return 1;
    }
    std::string error;
    auto options = quivo::cli::ParseCliOptions({argv + 1, argv + argc}, error);
    if (!options) {
        std::cerr << "quivo-cli: " << error << "\n" << quivo::cli::CliUsage();
        return 2;
    }
    std::unique_ptr<quivo::sim::SimulatedUnit> unit;
    if (options->demo) {
        unit = std::make_unique<quivo::sim::SimulatedUnit>();
        if (!unit->Start()) {
            std::cerr << "quivo-cli: the simulated unit could not open a pseudo-terminal\n";
            return 1;
        }
        options->port = unit->DevicePath();
        std::cerr << "simulated unit on " << options->port << "\n";
    }
    // The reading is kept until the command is over, so that it goes out in checked writes.
    std::ostringstream reading;
    const int status = quivo::cli::RunCommand(*options, reading, std::cerr, &quivo::cli::SignalStop());
    const int outputError = quivo::cli::WriteAndCloseStandardOutput(reading.view());
    if (outputError != 0) {
        std::cerr << "quivo-cli: " << options->command << ": 標準出力に書き込めません: " << std::strerror(outputError)
                  << "\n";
        return status == 0 ? 1 : status;
    }
    return status;
}
