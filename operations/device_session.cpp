// What every operation on the unit shares.
#include "operations/device_session.h"

#include "protocol/command_exchange.h"
#include "platform/serial/port_diagnosis.h"

namespace quivo::operations {

link::PortConfig DevicePortConfig(const panel::Panel& panel)
{
    link::PortConfig config;
    config.portName = panel.Text(panel::ControlId::PortList);
    config.baudRate = 115200;
    config.byteSize = 8;
    config.parity = 0;
    config.stopBits = 0;
    config.parityCheck = 0;
    return config;
}

PortSession::~PortSession()
{
    if (openCalled_)
        port_.ClosePort();
}

bool PortSession::Open(const panel::Panel& panel)
{
    openCalled_ = true;
    return port_.OpenPort(DevicePortConfig(panel));
}

namespace {

// The fixed text of a port that did not open blames the cable; the system knows better
// (no such port, no permission and the group to join, another program holds it), so its
// reason follows on a line of its own.
std::string DeviceErrorText(const DialogContext& context, protocol::DeviceError error)
{
    std::string text = protocol::DeviceErrorMessages(error);
    if (error != protocol::DeviceError::PortOpenFailed)
        return text;
    const std::string why =
        platform::PortProblemText(platform::DiagnosePortOpen(DevicePortConfig(context.panel).portName));
    return why.empty() ? text : text + "\n" + why;
}

}  // namespace

void ShowDeviceError(DialogContext& context, protocol::DeviceError error, protocol::DeviceOperation operation)
{
    context.boxes.Show(DeviceErrorText(context, error), protocol::DeviceErrorCaption(operation),
                       panel::BoxButtons::Ok);
}

bool AskYes(DialogContext& context, const std::string& question, const std::string& caption,
            panel::BoxButtons buttons)
{
    return context.boxes.Show(question, caption, buttons) == panel::BoxAnswer::Yes;
}

void ShowNotice(DialogContext& context, const std::string& text, const std::string& caption)
{
    context.boxes.Show(text, caption, panel::BoxButtons::Ok);
}

void ReportProgress(const DialogContext& context, const std::string& step, std::size_t done, std::size_t total)
{
    if (context.progress)
        context.progress(step, static_cast<int>(done), static_cast<int>(total));
}

bool StopRequested(const DialogContext& context)
{
    return context.stop != nullptr && context.stop->Requested();
}

void ShowStoppedBeforePcMode(DialogContext& context, protocol::DeviceOperation operation)
{
    ShowNotice(context, "中断しました。装置には何も送信していません。", protocol::DeviceErrorCaption(operation));
}

void StopInPcMode(DialogContext& context, protocol::DeviceOperation operation, const std::string& done)
{
    if (protocol::ExitPcMode(context.port) == 0) {
        ShowDeviceError(context, protocol::DeviceError::PcModeReleaseFailed, operation);
        ShowNotice(context, "中断しました。" + done, protocol::DeviceErrorCaption(operation));
        return;
    }
    ShowNotice(context, "中断しました。" + done + "PCモードは解除しました。", protocol::DeviceErrorCaption(operation));
}

}  // namespace quivo::operations
