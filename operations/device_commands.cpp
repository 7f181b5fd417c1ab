// The short operations of the main dialog.
#include "operations/device_commands.h"

#include <initializer_list>

#include "operations/device_session.h"
#include "protocol/command_exchange.h"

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

std::function<void(link::SerialPort&)> Switch(const char* head, std::int32_t on)
{
    return [head, on](link::SerialPort& port) { protocol::WriteParameter(port, head, on); };
}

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

Outcome DeviceCommandSequence(DialogContext& context, const DeviceCommand& command)
{
    constexpr const char* kQuestionCaption = "終了";
    if (command.question != nullptr &&
        !AskYes(context, command.question, kQuestionCaption, panel::BoxButtons::YesNoDefaultNo))
        return Declined(command.question, kQuestionCaption);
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
    command.send(context.port);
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
    return DeviceCommandSequence(context, {DeviceOperation::ClearMaximum, nullptr,
                                           [](link::SerialPort& port) { protocol::SendCommand(port, "CLR\r"); },
                                           [](panel::Panel& p) { p.SetText(ControlId::MaxIntensityBox, "--"); }});
}

Outcome OnBnClickedButtonDelHist(DialogContext& context)
{
    return DeviceCommandSequence(context, {DeviceOperation::DeleteHistory, nullptr,
                                           [](link::SerialPort& port) { protocol::SendCommand(port, "DEL\r"); },
                                           [](panel::Panel& p) { p.DeleteAllRows(ControlId::HistoryList); }});
}

Outcome OnBnClickedButtonAClose(DialogContext& context)
{
    return DeviceCommandSequence(context,
                                 {DeviceOperation::ATestRun, "A警報試験を本当に実行しますか?", Switch("ARL W", 1),
                                  RelayTestStarted(ControlId::ATestRunButton, ControlId::ATestStopButton)});
}

Outcome OnBnClickedButtonAOpen(DialogContext& context)
{
    return DeviceCommandSequence(context, {DeviceOperation::ATestStop, nullptr, Switch("ARL W", 0),
                                           RelayTestStopped(ControlId::ATestRunButton, ControlId::ATestStopButton,
                                                            ControlId::BTestRunButton, ControlId::CTestRunButton)});
}

Outcome OnBnClickedButtonBClose(DialogContext& context)
{
    return DeviceCommandSequence(context,
                                 {DeviceOperation::BTestRun, "B警報試験を本当に実行しますか?", Switch("BRL W", 1),
                                  RelayTestStarted(ControlId::BTestRunButton, ControlId::BTestStopButton)});
}

Outcome OnBnClickedButtonBOpen(DialogContext& context)
{
    return DeviceCommandSequence(context, {DeviceOperation::BTestStop, nullptr, Switch("BRL W", 0),
                                           RelayTestStopped(ControlId::BTestRunButton, ControlId::BTestStopButton,
                                                            ControlId::ATestRunButton, ControlId::CTestRunButton)});
}

Outcome OnBnClickedButtonCClose(DialogContext& context)
{
    return DeviceCommandSequence(context,
                                 {DeviceOperation::CTestRun, "C解除試験を本当に実行しますか?", Switch("CRL W", 1),
                                  RelayTestStarted(ControlId::CTestRunButton, ControlId::CTestStopButton)});
}

Outcome OnBnClickedButtonCOpen(DialogContext& context)
{
    return DeviceCommandSequence(context, {DeviceOperation::CTestStop, nullptr, Switch("CRL W", 0),
                                           RelayTestStopped(ControlId::CTestRunButton, ControlId::CTestStopButton,
                                                            ControlId::ATestRunButton, ControlId::BTestRunButton)});
}

Outcome OnBnClickedButtonBuzzerRun(DialogContext& context)
{
    return DeviceCommandSequence(context, {DeviceOperation::BuzzerTestRun, "ブザ―試験を本当に実行しますか?",
                                           Switch("BZZ W", 1), BuzzerTestSwitched(true)});
}

Outcome OnBnClickedButtonBuzzerStop(DialogContext& context)
{
    return DeviceCommandSequence(
        context, {DeviceOperation::BuzzerTestStop, nullptr, Switch("BZZ W", 0), BuzzerTestSwitched(false)});
}

}  // namespace quivo::operations
