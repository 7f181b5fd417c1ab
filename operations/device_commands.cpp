// The short operations of the main dialog.
#include "operations/device_commands.h"

#include <initializer_list>

#include "protocol/command_exchange.h"
#include "operations/device_session.h"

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

}  // namespace

void DeviceCommandSequence(DialogContext& context, const DeviceCommand& command)
{
    if (command.question != nullptr && !AskYes(context, command.question, "終了", panel::BoxButtons::YesNoDefaultNo))
        return;

    if (StopRequested(context)) {
        ShowStoppedBeforePcMode(context, command.operation);
        return;
    }

    PortSession session(context.port);
    if (!session.Open(context.panel)) {
        ShowDeviceError(context, DeviceError::PortOpenFailed, command.operation);
        return;
    }
    const int entry = protocol::EnterPcMode(context.port, false);
    if (entry != 0) {
        ShowDeviceError(context, protocol::PcModeEntryError(entry), command.operation);
        return;
    }
    if (StopRequested(context)) {
        StopInPcMode(context, command.operation, "コマンドは送信していません。");
        return;
    }
    command.send(context.port);
    if (protocol::ExitPcMode(context.port) == 0) {
        ShowDeviceError(context, DeviceError::PcModeReleaseFailed, command.operation);
        return;
    }
    command.afterExit(context.panel);
}

void OnBnClickedButtonPcExit(DialogContext& context)
{
    PortSession session(context.port);
    if (!session.Open(context.panel)) {
        ShowDeviceError(context, DeviceError::PortOpenFailed, DeviceOperation::PcExit);
        return;
    }
    if (protocol::ExitPcMode(context.port) == 0)
        ShowDeviceError(context, DeviceError::PcModeReleaseFailed, DeviceOperation::PcExit);
}

void OnBnClickedButtonClrSeismic(DialogContext& context)
{
    DeviceCommandSequence(context, {DeviceOperation::ClearMaximum, nullptr,
                                    [](link::SerialPort& port) { protocol::SendCommand(port, "CLR\r"); },
                                    [](panel::Panel& p) { p.SetText(ControlId::MaxIntensityBox, "--"); }});
}

void OnBnClickedButtonDelHist(DialogContext& context)
{
    DeviceCommandSequence(context, {DeviceOperation::DeleteHistory, nullptr,
                                    [](link::SerialPort& port) { protocol::SendCommand(port, "DEL\r"); },
                                    [](panel::Panel& p) { p.DeleteAllRows(ControlId::HistoryList); }});
}

void OnBnClickedButtonAClose(DialogContext& context)
{
    DeviceCommandSequence(context, {DeviceOperation::ATestRun, "A警報試験を本当に実行しますか?", Switch("ARL W", 1),
                                    RelayTestStarted(ControlId::ATestRunButton, ControlId::ATestStopButton)});
}

void OnBnClickedButtonAOpen(DialogContext& context)
{
    DeviceCommandSequence(context, {DeviceOperation::ATestStop, nullptr, Switch("ARL W", 0),
                                    RelayTestStopped(ControlId::ATestRunButton, ControlId::ATestStopButton,
                                                     ControlId::BTestRunButton, ControlId::CTestRunButton)});
}

void OnBnClickedButtonBClose(DialogContext& context)
{
    DeviceCommandSequence(context, {DeviceOperation::BTestRun, "B警報試験を本当に実行しますか?", Switch("BRL W", 1),
                                    RelayTestStarted(ControlId::BTestRunButton, ControlId::BTestStopButton)});
}

void OnBnClickedButtonBOpen(DialogContext& context)
{
    DeviceCommandSequence(context, {DeviceOperation::BTestStop, nullptr, Switch("BRL W", 0),
                                    RelayTestStopped(ControlId::BTestRunButton, ControlId::BTestStopButton,
                                                     ControlId::ATestRunButton, ControlId::CTestRunButton)});
}

void OnBnClickedButtonCClose(DialogContext& context)
{
    DeviceCommandSequence(context, {DeviceOperation::CTestRun, "C解除試験を本当に実行しますか?", Switch("CRL W", 1),
                                    RelayTestStarted(ControlId::CTestRunButton, ControlId::CTestStopButton)});
}

void OnBnClickedButtonCOpen(DialogContext& context)
{
    DeviceCommandSequence(context, {DeviceOperation::CTestStop, nullptr, Switch("CRL W", 0),
                                    RelayTestStopped(ControlId::CTestRunButton, ControlId::CTestStopButton,
                                                     ControlId::ATestRunButton, ControlId::BTestRunButton)});
}

void OnBnClickedButtonBuzzerRun(DialogContext& context)
{
    DeviceCommandSequence(context, {DeviceOperation::BuzzerTestRun, "ブザ―試験を本当に実行しますか?", Switch("BZZ W", 1),
                                    [](panel::Panel& p) {
                                        p.SetEnabled(ControlId::BuzzerTestRunButton, false);
                                        p.SetEnabled(ControlId::BuzzerTestStopButton, true);
                                        SetEnabled(p, {ControlId::ATestRunButton, ControlId::BTestRunButton,
                                                       ControlId::CTestRunButton, ControlId::DownloadButton,
                                                       ControlId::UploadButton},
                                                   false);
                                    }});
}

void OnBnClickedButtonBuzzerStop(DialogContext& context)
{
    DeviceCommandSequence(context, {DeviceOperation::BuzzerTestStop, nullptr, Switch("BZZ W", 0),
                                    [](panel::Panel& p) {
                                        p.SetEnabled(ControlId::BuzzerTestRunButton, true);
                                        p.SetEnabled(ControlId::BuzzerTestStopButton, false);
                                        SetEnabled(p, {ControlId::ATestRunButton, ControlId::BTestRunButton,
                                                       ControlId::CTestRunButton, ControlId::DownloadButton,
                                                       ControlId::UploadButton},
                                                   true);
                                    }});
}

}  // namespace quivo::operations
