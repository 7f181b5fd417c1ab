// quivo-cli check: a settings file checked as a write checks it, and by the dialog's rules;
// nothing is sent.
#include "cli/exit_codes.h"
#include "cli/run_command.h"

namespace quivo::cli {

int RunCheck(CommandRun& run)
{
    const std::string& file = run.options().args[0];
    const auto values = run.LoadSettingsFile(file);
    if (!values)
        return kExitRefused;
    if (!run.PassesTheRules(*values))
        return kExitRefused;
    if (!run.options().quiet)
        run.boxes().Say(file + ": 問題ありません");
    return kExitDone;
}

}  // namespace quivo::cli
