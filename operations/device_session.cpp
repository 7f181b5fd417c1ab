// What every operation on the unit shares.
#include "device_session.h"

#include "command_exchange.h"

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

void ShowDeviceError(DialogContext& context, protocol::DeviceError error, protocol::DeviceOperation operation)
{
    context.boxes.Show(protocol::DeviceErrorMessages(error), protocol::DeviceErrorCaption(operation),
                       panel::BoxButtons::Ok);
}

bool AskYes(DialogContext& context, const std::string& question, const std::string& caption)
{
    return context.boxes.Show(question, caption, panel::BoxButtons::YesNo) == panel::BoxAnswer::Yes;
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
