// Writing the panel's parameters to the unit.
#include "write_to_device.h"

#include <chrono>
#include <thread>

#include "command_exchange.h"
#include "device_session.h"
#include "panel_binding.h"
#include "settings_file.h"
#include "settings_validation.h"
#include "text_file.h"

namespace quivo::operations {
namespace {

using protocol::DeviceError;
constexpr auto kOperation = protocol::DeviceOperation::Upload;
constexpr const char* kCaption = "装置への書き込み";
constexpr auto kPauseAfterSet = std::chrono::milliseconds(5);

}  // namespace

int Upload(DialogContext& context)
{
    const std::unique_ptr<panel::WaitNotice> notice = context.notices.Make();
    if (!settings::ValidateSettings(context.panel, context.boxes))
        return 0;
    notice->Create();
    if (!AskYes(context, "開始しますか?", kCaption)) {
        notice->End();
        return 0;
    }

    const std::string caption = protocol::DeviceErrorCaption(kOperation);
    const std::string text = settings::BuildSettingsText(context.panel);
    if (settings::WriteTextFile(kUploadFile, text).result != settings::WriteResult::Written) {
        ShowNotice(context, "一時ファイル(~upload.txt)のオープン(W)に失敗しました", caption);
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

    settings::TextFileReader reader;
    if (!reader.Open(kUploadFile)) {
        ShowNotice(context, "一時ファイル(~upload.txt)のオープン(R)に失敗しました", caption);
        return 0;
    }
    std::string line;
    settings::ReadStatus status;
    while ((status = reader.ReadLine(line)) == settings::ReadStatus::Line) {
        const settings::SettingsLine split = settings::SplitSettingsLine(line);
        const int answered = protocol::WriteParameter(context.port, split.key + " W", split.value);
        std::this_thread::sleep_for(kPauseAfterSet);
        if (answered == 0) {
            ShowDeviceError(context, DeviceError::CommunicationError, kOperation);
            return 0;
        }
    }
    reader.Close();
    // A file that could not be read to its end must not be stored as if it were complete.
    if (status == settings::ReadStatus::Error) {
        ShowNotice(context, "一時ファイル(~upload.txt)のオープン(R)に失敗しました", caption);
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
    if (!AskYes(context, "終了前に装置への書き込みを行いますか?", "終了"))
        return true;
    if (!settings::ValidateSettings(context.panel, context.boxes))
        return false;
    return Upload(context) == 1;
}

}  // namespace quivo::operations
