// Which handshake result selects which user message.
#include "protocol/device_error_messages.h"

#include <gtest/gtest.h>

#include "protocol/command_exchange.h"

namespace quivo::protocol {
namespace {

TEST(DeviceErrorMessages, HandshakeRefusalsSelectTheirMessages) {
    struct Case {
        int result;
        DeviceError error;
        const char* text;
    };
    const Case cases[] = {
        {kPcModeCalibrating, DeviceError::DeviceCalibrating, "装置がキャリブレーション中です。"},
        {kPcModeBusyOrAsleep, DeviceError::DeviceBusyOrAsleep, "装置が操作状態、又はスリープ状態です"},
        {kPcModeAlarmActive, DeviceError::DeviceAlarmActive, "装置が警報動作中です"},
        {kPcModeNoAnswer, DeviceError::PcModeEntryFailed,
         "装置のPCモードへの移行に失敗しました。\n装置の電源やケーブルを確認して下さい。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(PcModeEntryError(c.result), c.error);
        EXPECT_EQ(DeviceErrorMessages(c.error), c.text);
    }
}

TEST(DeviceErrorMessages, BuzzerTestsShareTheCReleaseRelayCaptions) {
    EXPECT_EQ(DeviceErrorCaption(DeviceOperation::BuzzerTestRun), "OnBnClickedButtonCClose");
    EXPECT_EQ(DeviceErrorCaption(DeviceOperation::BuzzerTestStop), "OnBnClickedButtonCOpen");
    EXPECT_EQ(DeviceErrorCaption(DeviceOperation::ClearMaximum), "OnBnClickedButtonClrSeismic");
}

}  // namespace
}  // namespace quivo::protocol
