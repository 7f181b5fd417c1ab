// quivo-cli read: the unit's settings as settings lines, then its maximum and history as CSV;
// or all of it as one JSON document.
#include "cli/exit_codes.h"
#include "cli/run_command.h"

namespace quivo::cli {

int RunRead(CommandRun& run)
{
    const CliOptions& options = run.options();
    if (!run.OutputIsNoInput("-o の ", options.output))
        return kExitRefused;
    const auto reading = run.ReadUnit(true);
    if (!reading)
        return run.boxes().exitStatus();
    if (options.json) {
        run.reading() << ReadingJson(*reading);
        return run.UnshowableStatus(*reading);
    }
    if (options.output.empty())
        run.reading() << reading->exportText;
    else if (!run.WriteLocalFile(options.output, reading->exportText))
        return kExitLocalFile;
    else
        run.job().file = options.output;  // the values read, kept: the job's backup of them
    run.reading() << MaximumAndHistoryCsv(*reading);
    return run.UnshowableStatus(*reading);
}

}  // namespace quivo::cli
