// The short operations of the main dialog.
#include "operations/device_commands.h"

#include <initializer_list>
#include <optional>
#include <vector>

#include "operations/device_session.h"
#include "protocol/command_exchange.h"
#include "protocol/history_query.h"

namespace quivo::operations {
namespace {

using panel::ControlId;
using protocol::DeviceError;
using protocol::DeviceOperation;

void SetEnabled(panel::Panel& panel, std::initializer_list<ControlId> controls, bool enabled)
{
    for (ControlId control : controls)
        panel.SetEnabled(control, enabled);
}

// A test's switch: its answer is not looked at, the buttons switch once EXIT is out.
std::function<bool(DialogContext&)> Switch(const char* head, std::int32_t on)
{
    return [head, on](DialogContext& context) {
        protocol::WriteParameter(context.port, head, on);
        return true;
    };
}

// The maximum and the history are the unit's only record of past earthquakes: they are read
// into the work record first, and erased only once they are kept there.
std::function<bool(DialogContext&)> EraseAfterReading(const char* command)
{
    return [command](DialogContext& context) {
        const std::optional<protocol::HistoryReport> report = protocol::ReadHistory(context.port);
        if (!report)
            return false;
        if (context.record != nullptr)
            context.record->history = *report;
        protocol::SendCommand(context.port, command);
        return true;
    };
}

// The test questions' caption is the quit button's, as the dialog has always had it.
constexpr const char* kTestQuestionCaption = "終了";

constexpr const char* kClearMaxQuestion =
    "装置に記録されている計測最大震度を消去します。消去した値は装置から読み出せなくなります"
    "(消去前の値は作業記録に残します)。\n計測最大震度をクリアしますか?";
constexpr const char* kDeleteHistoryQuestion =
    "装置に記録されている過去の地震の履歴をすべて消去します。消去した履歴は装置から読み出せなくなります"
    "(消去前の履歴は作業記録に残します)。\n履歴を消去しますか?";

// A relay test running: its run button off, its stop button on, and the buzzer test and
// the read and write buttons off while it runs.
std::function<void(panel::Panel&)> RelayTestStarted(ControlId run, ControlId stop)
{
    return [run, stop](panel::Panel& p) {
        p.SetEnabled(run, false);
        p.SetEnabled(stop, true);
        SetEnabled(p, {ControlId::BuzzerTestRunButton, ControlId::DownloadButton, ControlId::UploadButton}, false);
    };
}

// A relay test stopped: the others' run buttons tell whether another relay test still runs.
std::function<void(panel::Panel&)> RelayTestStopped(ControlId run, ControlId stop, ControlId otherRun1,
                                                    ControlId otherRun2)
{
    return [=](panel::Panel& p) {
        p.SetEnabled(run, true);
        p.SetEnabled(stop, false);
        if (p.Enabled(otherRun1) && p.Enabled(otherRun2))
            SetEnabled(p, {ControlId::BuzzerTestRunButton, ControlId::DownloadButton, ControlId::UploadButton}, true);
    };
}

// The buzzer test runs alone: the relay tests and the read and write buttons are off while it runs.
std::function<void(panel::Panel&)> BuzzerTestSwitched(bool running)
{
    return [running](panel::Panel& p) {
        p.SetEnabled(ControlId::BuzzerTestRunButton, !running);
        p.SetEnabled(ControlId::BuzzerTestStopButton, running);
        SetEnabled(p,
                   {ControlId::ATestRunButton, ControlId::BTestRunButton, ControlId::CTestRunButton,
                    ControlId::DownloadButton, ControlId::UploadButton},
                   !running);
    };
}

// What the work record keeps of a short operation: its name, and for a test the output and
// the state it switches to.
void NoteOperation(DialogContext& context, DeviceOperation operation)
{
    if (context.record == nullptr)
        return;
    struct Noted {
        DeviceOperation operation;
        const char* name;
        const char* relay;
        const char* state;
    };
    static constexpr Noted noted[] = {
        {DeviceOperation::PcExit, "pc-exit", "", ""},
        {DeviceOperation::ClearMaximum, "clear-max", "", ""},
        {DeviceOperation::DeleteHistory, "delete-history", "", ""},
        {DeviceOperation::ATestRun, "test", "A", "on"},
        {DeviceOperation::ATestStop, "test", "A", "off"},
        {DeviceOperation::BTestRun, "test", "B", "on"},
        {DeviceOperation::BTestStop, "test", "B", "off"},
        {DeviceOperation::CTestRun, "test", "C", "on"},
        {DeviceOperation::CTestStop, "test", "C", "off"},
        {DeviceOperation::BuzzerTestRun, "test", "buzzer", "on"},
        {DeviceOperation::BuzzerTestStop, "test", "buzzer", "off"},
    };
    for (const Noted& entry : noted)
        if (entry.operation == operation) {
            context.record->operation = entry.name;
            context.record->relay = entry.relay;
            context.record->state = entry.state;
        }
}

}  // namespace

void ShowTestStopped(panel::Panel& panel, const TestOutput& output)
{
    if (output.stop == ControlId::BuzzerTestStopButton) {
        BuzzerTestSwitched(false)(panel);
        return;
    }
    std::vector<ControlId> otherRuns;
    for (const TestOutput& other : kTestOutputs)
        if (other.stop != output.stop && other.stop != ControlId::BuzzerTestStopButton)
            otherRuns.push_back(other.run);
    RelayTestStopped(output.run, output.stop, otherRuns[0], otherRuns[1])(panel);
}

Outcome DeviceCommandSequence(DialogContext& context, const DeviceCommand& command)
{
    if (command.question != nullptr && !AskYes(context, panel::QuestionKind::Confirm, command.question,
                                               command.questionCaption, panel::BoxButtons::YesNoDefaultNo))
        return Declined(command.question, command.questionCaption);
    NoteOperation(context, command.operation);

    if (StopRequested(context))
        return StoppedBeforePcMode(context, command.operation);

    PortSession session(context.port);
    if (!session.Open(context.panel))
        return ShowDeviceError(context, DeviceError::PortOpenFailed, command.operation);
    const protocol::PcModeEntry entry = protocol::EnterPcMode(context.port, false);
    if (entry != protocol::PcModeEntry::Entered)
        return ShowDeviceError(context, protocol::PcModeEntryError(entry), command.operation);
    if (StopRequested(context))
        return StopInPcMode(context, command.operation, "コマンドは送信していません。");
    if (!command.send(context))
        return ShowDeviceError(context, DeviceError::CommunicationError, command.operation);
    if (!protocol::ExitPcMode(context.port))
        return ShowDeviceError(context, DeviceError::PcModeReleaseFailed, command.operation);
    command.afterExit(context.panel);
    return {};
}

Outcome OnBnClickedButtonPcExit(DialogContext& context)
{
    NoteOperation(context, DeviceOperation::PcExit);
    PortSession session(context.port);
    if (!session.Open(context.panel))
        return ShowDeviceError(context, DeviceError::PortOpenFailed, DeviceOperation::PcExit);
    if (!protocol::ExitPcMode(context.port))
        return ShowDeviceError(context, DeviceError::PcModeReleaseFailed, DeviceOperation::PcExit);
    return {};
}

Outcome OnBnClickedButtonClrSeismic(DialogContext& context)
{
    return DeviceCommandSequence(
        context, {DeviceOperation::ClearMaximum, kClearMaxQuestion, "計測最大震度クリア", EraseAfterReading("CLR\r"),
                  [](panel::Panel& p) { p.SetText(ControlId::MaxIntensityBox, "--"); }});
}

Outcome OnBnClickedButtonDelHist(DialogContext& context)
{
    return DeviceCommandSequence(
        context, {DeviceOperation::DeleteHistory, kDeleteHistoryQuestion, "履歴消去", EraseAfterReading("DEL\r"),
                  [](panel::Panel& p) { p.DeleteAllRows(ControlId::HistoryList); }});
}

Outcome OnBnClickedButtonAClose(DialogContext& context)
{
    return DeviceCommandSequence(
        context, {DeviceOperation::ATestRun, "A警報試験を本当に実行しますか?", kTestQuestionCaption, Switch("ARL W", 1),
                  RelayTestStarted(ControlId::ATestRunButton, ControlId::ATestStopButton)});
}

Outcome OnBnClickedButtonAOpen(DialogContext& context)
{
    return DeviceCommandSequence(context, {DeviceOperation::ATestStop, nullptr, nullptr, Switch("ARL W", 0),
                                           RelayTestStopped(ControlId::ATestRunButton, ControlId::ATestStopButton,
                                                            ControlId::BTestRunButton, ControlId::CTestRunButton)});
}

Outcome OnBnClickedButtonBClose(DialogContext& context)
{
    return DeviceCommandSequence(
        context, {DeviceOperation::BTestRun, "B警報試験を本当に実行しますか?", kTestQuestionCaption, Switch("BRL W", 1),
                  RelayTestStarted(ControlId::BTestRunButton, ControlId::BTestStopButton)});
}

Outcome OnBnClickedButtonBOpen(DialogContext& context)
{
    return DeviceCommandSequence(context, {DeviceOperation::BTestStop, nullptr, nullptr, Switch("BRL W", 0),
                                           RelayTestStopped(ControlId::BTestRunButton, ControlId::BTestStopButton,
                                                            ControlId::ATestRunButton, ControlId::CTestRunButton)});
}

Outcome OnBnClickedButtonCClose(DialogContext& context)
{
    return DeviceCommandSequence(
        context, {DeviceOperation::CTestRun, "C解除試験を本当に実行しますか?", kTestQuestionCaption, Switch("CRL W", 1),
                  RelayTestStarted(ControlId::CTestRunButton, ControlId::CTestStopButton)});
}

Outcome OnBnClickedButtonCOpen(DialogContext& context)
{
    return DeviceCommandSequence(context, {DeviceOperation::CTestStop, nullptr, nullptr, Switch("CRL W", 0),
                                           RelayTestStopped(ControlId::CTestRunButton, ControlId::CTestStopButton,
                                                            ControlId::ATestRunButton, ControlId::BTestRunButton)});
}

Outcome OnBnClickedButtonBuzzerRun(DialogContext& context)
{
    return DeviceCommandSequence(context, {DeviceOperation::BuzzerTestRun, "ブザ―試験を本当に実行しますか?",
                                           kTestQuestionCaption, Switch("BZZ W", 1), BuzzerTestSwitched(true)});
}

Outcome OnBnClickedButtonBuzzerStop(DialogContext& context)
{
    return DeviceCommandSequence(
        context, {DeviceOperation::BuzzerTestStop, nullptr, nullptr, Switch("BZZ W", 0), BuzzerTestSwitched(false)});
}

}  // namespace quivo::operations
