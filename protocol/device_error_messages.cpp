// The texts and captions of the device error boxes.
#include "protocol/device_error_messages.h"

#include <array>

namespace quivo::protocol {

std::string DeviceErrorMessages(DeviceError error, std::string_view release)
{
    // After a failure that may leave the unit in PC mode, the unit's own display tells
    // whether it still is.
    constexpr std::string_view kIfThePanelShowsPc = "本体の震度パネルがPCと表示している場合は\n";
    struct Message {
        std::string_view text;
        bool thenRelease;  // the text goes on with kIfThePanelShowsPc and the release line
    };
    // In the order of DeviceError.
    static constexpr std::array<Message, 7> messages = {{
        {"COMポートが開けませんでした。\n変換ケーブルを使用している場合は接続を確認してください。", false},
        {"装置のPCモードへの移行に失敗しました。\n装置の電源やケーブルを確認して下さい。", false},
        {"通信中にエラーが発生しました。\n", true},
        {"装置のPCモード解除に失敗しました。\n装置の電源やケーブルを確認して下さい。\n", true},
        {"装置がキャリブレーション中です。", false},
        {"装置が操作状態、又はスリープ状態です", false},
        {"装置が警報動作中です", false},
    }};
    const Message& message = messages.at(static_cast<std::size_t>(error));
    std::string text(message.text);
    if (message.thenRelease) {
        text += kIfThePanelShowsPc;
        text += release;
    }
    return text;
}

DeviceError PcModeEntryError(PcModeEntry entry)
{
    switch (entry) {
    case PcModeEntry::Calibrating:
        return DeviceError::DeviceCalibrating;
    case PcModeEntry::BusyOrAsleep:
        return DeviceError::DeviceBusyOrAsleep;
    case PcModeEntry::AlarmActive:
        return DeviceError::DeviceAlarmActive;
    default:
        return DeviceError::PcModeEntryFailed;
    }
}

}  // namespace quivo::protocol
