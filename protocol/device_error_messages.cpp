// The texts and captions of the device error boxes.
#include "protocol/device_error_messages.h"

#include <array>

#include "protocol/command_exchange.h"

namespace quivo::protocol {

const std::string& DeviceErrorMessages(DeviceError error) {
    // In the order of DeviceError.
    static const std::array<std::string, 7> texts = {
        "COMポートが開けませんでした。\n変換ケーブルを使用している場合は接続を確認してください。",
        "装置のPCモードへの移行に失敗しました。\n装置の電源やケーブルを確認して下さい。",
        "通信中にエラーが発生しました。\n本体の震度パネルがPCと表示している場合は\n「PCモード解除」をクリックしてください。",
        "装置のPCモード解除に失敗しました。\n装置の電源やケーブルを確認して下さい。\n本体の震度パネルがPCと表示している場合は\n「PCモード解除」をクリックしてください。",
        "装置がキャリブレーション中です。",
        "装置が操作状態、又はスリープ状態です",
        "装置が警報動作中です",
    };
    return texts.at(static_cast<std::size_t>(error));
}

DeviceError PcModeEntryError(int enterResult) {
    switch (enterResult) {
        case kPcModeCalibrating: return DeviceError::DeviceCalibrating;
        case kPcModeBusyOrAsleep: return DeviceError::DeviceBusyOrAsleep;
        case kPcModeAlarmActive: return DeviceError::DeviceAlarmActive;
        default: return DeviceError::PcModeEntryFailed;
    }
}

const std::string& DeviceErrorCaption(DeviceOperation operation) {
    // In the order of DeviceOperation. The buzzer tests share the C release relay tests' captions.
    static const std::array<std::string, 13> captions = {
        "OnBnClickedButtonDownload",
        "Upload",
        "OnBnClickedButtonPcExit",
        "OnBnClickedButtonClrSeismic",
        "OnBnClickedButtonAClose",
        "OnBnClickedButtonAOpen",
        "OnBnClickedButtonBClose",
        "OnBnClickedButtonBOpen",
        "OnBnClickedButtonCClose",
        "OnBnClickedButtonCOpen",
        "OnBnClickedButtonCClose",
        "OnBnClickedButtonCOpen",
        "OnBnClickedButtonDelHist",
    };
    return captions.at(static_cast<std::size_t>(operation));
}

}  // namespace quivo::protocol
