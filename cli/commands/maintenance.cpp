// quivo-cli clear-max, delete-history and pc-exit: the unit's maintenance commands. From a
// shell a typo must not change anything, so each asks first: the erasing ones with the
// question the dialog asks too, the PC-mode release, which the dialog does at a click, with
// one of its own.
#include "cli/run_command.h"
#include "operations/button_handlers.h"

namespace quivo::cli {
namespace {

int RunMaintenance(CommandRun& run, panel::ControlId button, const char* done)
{
    const auto dialog = run.MakeDialog();
    ConsoleBoxes& boxes = run.boxes();
    boxes.Report(operations::OperationOfButton(button)(dialog->context));
    if (!boxes.failed() && boxes.stopNotice().empty() && !run.options().quiet)
        boxes.SayOfPort(done);
    return boxes.exitStatus();
}

}  // namespace

int RunClearMax(CommandRun& run)
{
    return RunMaintenance(run, panel::ControlId::ClearMaxButton, "計測最大震度をクリアしました");
}

int RunDeleteHistory(CommandRun& run)
{
    return RunMaintenance(run, panel::ControlId::DeleteHistoryButton, "履歴を消去しました");
}

int RunPcExit(CommandRun& run)
{
    if (run.boxes().Ask(panel::QuestionKind::Confirm, "PCモードを解除しますか?", "",
                        panel::BoxButtons::YesNoDefaultNo) != panel::BoxAnswer::Yes)
        return run.boxes().exitStatus();
    return RunMaintenance(run, panel::ControlId::PcExitButton, "PCモードを解除しました");
}

}  // namespace quivo::cli
