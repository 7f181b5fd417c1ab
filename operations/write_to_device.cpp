// Writing the panel's parameters to the unit.
#include "operations/write_to_device.h"

#include <chrono>
#include <thread>

#include "protocol/command_exchange.h"
#include "operations/device_session.h"
#include "settings/panel_binding.h"
#include "settings/settings_line.h"
#include "settings/settings_validation.h"
#include "settings/working_file.h"

namespace quivo::operations {
namespace {

using protocol::DeviceError;
constexpr auto kOperation = protocol::DeviceOperation::Upload;
constexpr const char* kCaption = "装置への書き込み";
constexpr auto kPauseAfterSet = std::chrono::milliseconds(5);
constexpr const char* kStartValuesQuestion =
    "パネルの値は、装置からもファイルからも読み込んでいない初期値のままです。\n"
    "この初期値を装置に書き込みますか?";

// What a write stopped part way leaves: the unit stores the values it took only on SAVE,
// which was not sent.
std::string StoppedWriteText(std::size_t sent, std::size_t all)
{
    return std::to_string(all) + "件中" + std::to_string(sent) +
           "件の設定を送信しましたが、SAVEは送信していないため装置には保存されていません。";
}

}  // namespace

int Upload(DialogContext& context)
{
    const std::unique_ptr<panel::WaitNotice> notice = context.notices.Make();
    if (!settings::ValidateSettings(context.panel, context.boxes))
        return 0;
    if (context.startValues != nullptr && context.startValues->Untouched(context.panel) &&
        !AskYes(context, kStartValuesQuestion, kCaption, panel::BoxButtons::YesNoDefaultNo))
        return 0;
    notice->Create();
    if (!AskYes(context, "開始しますか?", kCaption, panel::BoxButtons::YesNoDefaultNo)) {
        notice->End();
        return 0;
    }

    // The file is this run's until the last set command is out, and what is sent is read
    // back through the same descriptor and must be exactly what was written: another run in
    // the same folder, or anybody who rewrote the file meanwhile, can never have its lines
    // sent. All of this happens before the port is opened, so a file fault sends nothing.
    const std::string caption = protocol::DeviceErrorCaption(kOperation);
    settings::WorkingFile file;
    if (!file.Open(kUploadFile) || !file.Write(settings::BuildSettingsText(context.panel))) {
        ShowNotice(context, "一時ファイル(~upload.txt)のオープン(W)に失敗しました", caption);
        return 0;
    }
    std::vector<std::string> lines;
    if (!file.ReadBack(lines)) {
        ShowNotice(context, "一時ファイル(~upload.txt)のオープン(R)に失敗しました", caption);
        return 0;
    }
    if (StopRequested(context)) {
        ShowStoppedBeforePcMode(context, kOperation);
        return 0;
    }

    PortSession session(context.port);
    if (!session.Open(context.panel)) {
        ShowDeviceError(context, DeviceError::PortOpenFailed, kOperation);
        return 0;
    }
    const int entry = protocol::EnterPcMode(context.port, false);
    if (entry != 0) {
        ShowDeviceError(context, protocol::PcModeEntryError(entry), kOperation);
        return 0;
    }

    for (std::size_t sent = 0; sent < lines.size(); ++sent) {
        if (StopRequested(context)) {
            StopInPcMode(context, kOperation, StoppedWriteText(sent, lines.size()));
            return 0;
        }
        const settings::SettingsLine split = settings::SplitSettingsLine(lines[sent]);
        const int answered = protocol::WriteParameter(context.port, split.key + " W", split.value);
        std::this_thread::sleep_for(kPauseAfterSet);
        if (answered == 0) {
            ShowDeviceError(context, DeviceError::CommunicationError, kOperation);
            return 0;
        }
        ReportProgress(context, "書き込み中", sent + 1, lines.size());
    }
    if (StopRequested(context)) {
        StopInPcMode(context, kOperation, StoppedWriteText(lines.size(), lines.size()));
        return 0;
    }

    protocol::SendCommand(context.port, "SAVE\r");
    if (protocol::ExitPcMode(context.port) == 0) {
        ShowDeviceError(context, DeviceError::PcModeReleaseFailed, kOperation);
        return 0;
    }
    notice->End();
    ShowNotice(context, "書き込みが完了しました", kCaption);
    return 1;
}

void OnBnClickedButtonUpload(DialogContext& context)
{
    Upload(context);
}

bool OnBnClickedOk(DialogContext& context)
{
    if (!AskYes(context, "終了前に装置への書き込みを行いますか?", "終了", panel::BoxButtons::YesNoDefaultNo))
        return true;
    if (!settings::ValidateSettings(context.panel, context.boxes))
        return false;
    return Upload(context) == 1;
}

}  // namespace quivo::operations
