// quivo-cli: the dialog's operations from the command line.
#include <iostream>
#include <memory>

#include "cli_options.h"
#include "run_command.h"
#include "simulated_unit.h"

int main(int argc, char** argv)
{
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
    return quivo::cli::RunCommand(*options, std::cout, std::cerr);
}
