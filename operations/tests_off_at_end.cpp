// The tests still running when the dialog ends.
#include "operations/tests_off_at_end.h"

#include <vector>

#include "operations/device_session.h"
#include "operations/operation_table.h"
#include "operations/test_outputs.h"
#include "protocol/command_exchange.h"

namespace quivo::operations {
namespace {

using protocol::DeviceError;

constexpr const char* kCaption = "終了";

std::string Labels(const std::vector<const TestOutput*>& outputs)
{
    std::string text;
    for (const TestOutput* output : outputs)
        text += (text.empty() ? "" : "、") + std::string(output->label);
    return text;
}

std::string RecordNames(const std::vector<const TestOutput*>& outputs)
{
    std::string text;
    for (const TestOutput* output : outputs)
        text += (text.empty() ? "" : ",") + std::string(output->recordName);
    return text;
}

// The dialog stays open and its stop buttons are the way; a program that is stopping ends
// all the same, and its user is at a shell, where the command-line tool does it.
std::string WayToSwitchOff(const DialogContext& context, const std::vector<const TestOutput*>& outputs)
{
    if (!StopRequested(context))
        return "装置の電源やケーブルを確認し、試験の「停止」をクリックしてOFFにしてください。";
    std::string commands;
    for (const TestOutput* output : outputs)
        commands += (commands.empty() ? "" : "、") + std::string("quivo-cli test ") + output->name + " off -p " +
                    context.unit.PortName();
    return "装置の電源やケーブルを確認し、" + commands + " を実行してOFFにしてください。";
}

Outcome TellLeftOn(DialogContext& context, const std::vector<const TestOutput*>& leftOn, Outcome failure)
{
    const std::string text =
        "次の試験出力がONのままの可能性があります: " + Labels(leftOn) + "\n" + WayToSwitchOff(context, leftOn);
    context.boxes.Show(text, kCaption, BoxButtons::Ok);
    failure.text = text;
    failure.caption = kCaption;
    return failure;
}

}  // namespace

Outcome SwitchOffRunningTests(DialogContext& context)
{
    std::vector<const TestOutput*> running;
    for (const TestOutput& output : kTestOutputs)
        if (context.unit.TestRunning(output.output))
            running.push_back(&output);
    if (running.empty())
        return {};
    if (context.record != nullptr) {
        context.record->operation = TestOperation(running.front()->output, false).recordName;
        context.record->relay = RecordNames(running);
        context.record->state = "off";
    }

    // Failures are told under the caption of the first output's stop button.
    const Operation operation = TestOperation(running.front()->output, false).operation;
    PortSession session(context.port);
    if (!session.Open(context.unit))
        return TellLeftOn(context, running, ShowDeviceError(context, DeviceError::PortOpenFailed, operation));
    const protocol::PcModeEntry entry = protocol::EnterPcMode(context.port, false);
    if (entry != protocol::PcModeEntry::Entered)
        return TellLeftOn(context, running, ShowDeviceError(context, protocol::PcModeEntryError(entry), operation));

    // Each stop is sent even when one before went unanswered or refused: its own answer, not
    // what the unit said to another command, tells whether an output is off.
    std::vector<const TestOutput*> switchedOff;
    std::vector<const TestOutput*> leftOn;
    for (const TestOutput* output : running) {
        const protocol::CommandAnswer answer = protocol::WriteParameter(context.port, output->switchHead, 0);
        (protocol::Answered(answer) && !protocol::Refused(answer) ? switchedOff : leftOn).push_back(output);
    }
    for (const TestOutput* output : switchedOff)
        context.unit.ShowTestRunning(output->output, false);
    if (!protocol::ExitPcMode(context.port)) {
        const Outcome failure = ShowDeviceError(context, DeviceError::PcModeReleaseFailed, operation);
        return leftOn.empty() ? failure : TellLeftOn(context, leftOn, failure);
    }
    if (!leftOn.empty())
        return TellLeftOn(context, leftOn, {OutcomeKind::CommunicationError});
    return Tell(context, OutcomeKind::Done, "試験出力をOFFにしました: " + Labels(switchedOff), kCaption);
}

}  // namespace quivo::operations
