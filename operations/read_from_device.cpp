// Reading the unit's parameters, maximum intensity and history into the panel.
#include "read_from_device.h"

#include <chrono>
#include <thread>

#include "command_exchange.h"
#include "device_session.h"
#include "history_display.h"
#include "history_query.h"
#include "panel_binding.h"
#include "settings_file.h"
#include "text_file.h"

namespace quivo::operations {
namespace {

using protocol::DeviceError;
constexpr auto kOperation = protocol::DeviceOperation::Download;
constexpr const char* kCaption = "装置からの読み込み";
constexpr auto kPauseBeforeRead = std::chrono::milliseconds(5);

// "ASI R\r" and 45 give "ASI,45\n": the read command less its " R\r".
std::string DownloadText(const std::array<std::int32_t, settings::kParameterCount>& values)
{
    std::string text;
    for (std::size_t i = 0; i < ReadCommandTable.size(); ++i) {
        std::string_view command = ReadCommandTable[i];
        command.remove_suffix(std::string_view(" R\r").size());
        text += settings::FormatSettingsLine(command, values[i]);
    }
    return text;
}

}  // namespace

void OnBnClickedButtonDownload(DialogContext& context)
{
    const std::unique_ptr<panel::WaitNotice> notice = context.notices.Make();
    notice->Create();
    if (!AskYes(context, "開始しますか?", kCaption)) {
        notice->End();
        return;
    }

    PortSession session(context.port);
    if (!session.Open(context.panel)) {
        ShowDeviceError(context, DeviceError::PortOpenFailed, kOperation);
        return;
    }
    const int entry = protocol::EnterPcMode(context.port, true);
    if (entry != 0) {
        ShowDeviceError(context, protocol::PcModeEntryError(entry), kOperation);
        return;
    }

    std::array<std::int32_t, settings::kParameterCount> values{};
    for (std::size_t i = 0; i < ReadCommandTable.size(); ++i) {
        std::this_thread::sleep_for(kPauseBeforeRead);
        if (protocol::ReadParameter(context.port, ReadCommandTable[i], values[i]) == 0) {
            ShowDeviceError(context, DeviceError::CommunicationError, kOperation);
            return;
        }
    }

    const std::string caption = protocol::DeviceErrorCaption(kOperation);
    if (settings::WriteTextFile(kDownloadFile, DownloadText(values)).result != settings::WriteResult::Written) {
        ShowNotice(context, "一時ファイル(~download.txt)のオープン(W)に失敗しました", caption);
        return;
    }
    settings::TextFileReader reader;
    if (!reader.Open(kDownloadFile)) {
        ShowNotice(context, "一時ファイル(~download.txt)のオープン(R)に失敗しました", caption);
        return;
    }
    const settings::ReadStatus status = settings::ApplySettingsFile(context.panel, reader);
    reader.Close();
    if (status == settings::ReadStatus::Error) {
        ShowNotice(context, "一時ファイル(~download.txt)のオープン(R)に失敗しました", caption);
        return;
    }

    protocol::HistoryReport report;
    if (protocol::ReadHistory(context.port, report) == 0) {
        ShowDeviceError(context, DeviceError::CommunicationError, kOperation);
        return;
    }
    panel::ShowHistoryReport(context.panel, report);

    if (protocol::ExitPcMode(context.port) == 0) {
        ShowDeviceError(context, DeviceError::PcModeReleaseFailed, kOperation);
        return;
    }
    notice->End();
    ShowNotice(context, "読み込みが完了しました", kCaption);
}

}  // namespace quivo::operations
