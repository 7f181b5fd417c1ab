// quivo-cli clear-max, delete-history and pc-exit: the unit's maintenance commands. From a
// shell a typo must not change anything, so each asks first: the erasing ones with the
// question the dialog asks too, the PC-mode release, which the dialog does at a click, with
// one of its own.
#include "cli/run_command.h"
#include "operations/operation_table.h"

namespace quivo::cli {
namespace {

int RunMaintenance(CommandRun& run, operations::Operation operation, const char* done)
{
    const auto dialog = run.MakeDialog();
    ConsoleBoxes& boxes = run.boxes();
    boxes.Report(operations::EntryOf(operation).run(dialog->context));
    if (!boxes.failed() && boxes.stopNotice().empty() && !run.options().quiet)
        boxes.SayOfPort(done);
    return boxes.exitStatus();
}

}  // namespace

int RunClearMax(CommandRun& run)
{
    return RunMaintenance(run, operations::Operation::ClearMaximum, "計測最大震度をクリアしました");
}

int RunDeleteHistory(CommandRun& run)
{
    return RunMaintenance(run, operations::Operation::DeleteHistory, "履歴を消去しました");
}

int RunPcExit(CommandRun& run)
{
    if (run.boxes().Ask(operations::QuestionKind::Confirm, "PCモードを解除しますか?", "",
                        operations::BoxButtons::YesNoDefaultNo) != operations::BoxAnswer::Yes)
        return run.boxes().exitStatus();
    return RunMaintenance(run, operations::Operation::ReleasePcMode, "PCモードを解除しました");
}

}  // namespace quivo::cli
