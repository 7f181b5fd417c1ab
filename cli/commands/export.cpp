// quivo-cli export: the unit's settings written to a settings file, with the unit's own values.
#include "cli/exit_codes.h"
#include "cli/run_command.h"

namespace quivo::cli {

int RunExport(CommandRun& run)
{
    const std::string& file = run.options().args[0];
    if (!run.OutputIsNoInput("", file))
        return kExitRefused;
    const auto reading = run.ReadUnit();
    if (!reading || !run.WriteLocalFile(file, reading->exportText))
        return run.boxes().exitStatus();
    run.job().file = file;  // the values read, kept: the job's backup of them
    if (!run.options().quiet)
        run.boxes().Say(file + " に書き込みました");
    return run.UnshowableStatus(*reading);
}

}  // namespace quivo::cli
