// Which handshake result selects which user message.
#include "protocol/device_error_messages.h"

#include <gtest/gtest.h>

namespace quivo::protocol {
namespace {

// Each refusing handshake result is checked in two steps. PcModeEntryError maps the result to a
// DeviceError, then DeviceErrorMessages maps that error to its text, so a wrong mapping at either
// step fails on its own line. NoAnswer falls to the general PcModeEntryFailed error rather than an
// error of its own.
TEST(DeviceErrorMessages, HandshakeRefusalsSelectTheirMessages)
{
    struct Case {
        PcModeEntry result;
        DeviceError error;
        const char* text;
    };
    const Case cases[] = {
        {PcModeEntry::Calibrating, DeviceError::DeviceCalibrating, "装置がキャリブレーション中です。"},
        {PcModeEntry::BusyOrAsleep, DeviceError::DeviceBusyOrAsleep, "装置が操作状態、又はスリープ状態です"},
        {PcModeEntry::AlarmActive, DeviceError::DeviceAlarmActive, "装置が警報動作中です"},
        {PcModeEntry::NoAnswer, DeviceError::PcModeEntryFailed,
         "装置のPCモードへの移行に失敗しました。\n装置の電源やケーブルを確認して下さい。"},
    };
    for (const auto& c : cases) {
        // The enum's integer value labels a failing case, since the result itself is not printed
        // by the test framework.
        SCOPED_TRACE(static_cast<int>(c.result));
        EXPECT_EQ(PcModeEntryError(c.result), c.error);
        EXPECT_EQ(DeviceErrorMessages(c.error), c.text);
    }
}

// The failures that may leave the unit in PC mode end with how to release it: the dialog's
// button unless the front-end names its own way.
TEST(DeviceErrorMessages, ReleaseLineComesFromTheFrontEnd)
{
    struct Case {
        DeviceError error;
        std::string_view release;
        const char* text;
    };
    // The release text replaces only the closing sentence, and only for CommunicationError and
    // PcModeReleaseFailed. PortOpenFailed and DeviceAlarmActive keep their text unchanged even
    // when a release line is given.
    const Case cases[] = {
        {DeviceError::CommunicationError, kReleaseByButton,
         "通信中にエラーが発生しました。\n本体の震度パネルがPCと表示している場合は\n「PCモード解除」をクリックしてくだ"
         "さい。"},
        {DeviceError::PcModeReleaseFailed, kReleaseByButton,
         "装置のPCモード解除に失敗しました。\n装置の電源やケーブルを確認して下さい。\n"
         "本体の震度パネルがPCと表示している場合は\n「PCモード解除」をクリックしてください。"},
        {DeviceError::CommunicationError, "run pc-exit.",
         "通信中にエラーが発生しました。\n本体の震度パネルがPCと表示している場合は\nrun pc-exit."},
        {DeviceError::PortOpenFailed, "run pc-exit.",
         "COMポートが開けませんでした。\n変換ケーブルを使用している場合は接続を確認してください。"},
        {DeviceError::DeviceAlarmActive, "run pc-exit.", "装置が警報動作中です"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DeviceErrorMessages(c.error, c.release), c.text);
    }
    // The one-argument form must give the same text as passing kReleaseByButton, so the dialog's
    // button is the default release line.
    EXPECT_EQ(DeviceErrorMessages(DeviceError::CommunicationError),
              DeviceErrorMessages(DeviceError::CommunicationError, kReleaseByButton));
}

}  // namespace
}  // namespace quivo::protocol
