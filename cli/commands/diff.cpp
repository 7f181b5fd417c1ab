// quivo-cli diff: the keys whose values differ between the unit and a settings file.
#include "cli/exit_codes.h"
#include "cli/run_command.h"

namespace quivo::cli {

int RunDiff(CommandRun& run)
{
    const auto values = run.LoadSettingsFile(run.options().args[0]);
    if (!values)
        return kExitRefused;
    const auto reading = run.ReadUnit();
    if (!reading)
        return run.boxes().exitStatus();
    return run.PrintDiff(reading->values, *values);
}

}  // namespace quivo::cli
