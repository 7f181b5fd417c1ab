// quivo-cli test: an output of the unit switched on or off for a test.
#include "cli/exit_codes.h"
#include "cli/port_choice.h"
#include "cli/run_command.h"
#include "operations/operation_table.h"
#include "operations/test_outputs.h"

namespace quivo::cli {
namespace {

// An output the test command switches, with the dialog's buttons for it.
const operations::TestOutput* FindTestOutput(const std::string& name)
{
    for (const operations::TestOutput& output : operations::kTestOutputs)
        if (name == output.name)
            return &output;
    return nullptr;
}

}  // namespace

// The unit keeps an output switched on after the command has ended: the user is told which
// it was and how to switch it off.
int RunTest(CommandRun& run)
{
    ConsoleBoxes& boxes = run.boxes();
    const operations::TestOutput* output = FindTestOutput(run.options().args[0]);
    const std::string& state = run.options().args[1];
    if (output == nullptr || (state != "on" && state != "off")) {
        boxes.Fail("test には a, b, c, buzzer のどれかと on か off を指定してください", kExitRefused);
        return kExitRefused;
    }
    const bool on = state == "on";
    const auto dialog = run.MakeDialog();
    boxes.Report(operations::TestOperation(output->output, on).run(dialog->context));
    if (boxes.failed() || !boxes.stopNotice().empty() || run.options().quiet)
        return boxes.exitStatus();
    if (on)
        boxes.SayOfPort(std::string(output->label) + "の動作試験を開始しました (ONのままです)。止めるには " +
                        CommandOnPort(std::string("test ") + output->name + " off", run.port()) +
                        " を実行してください");
    else
        boxes.SayOfPort(std::string(output->label) + "の動作試験を停止しました");
    return boxes.exitStatus();
}

}  // namespace quivo::cli
