// The user's messages for failures of an operation on the unit, and the captions they carry.
#pragma once

#include <string>
#include <string_view>

#include "protocol/pc_mode_entry.h"

namespace quivo::protocol {

/// The seven failures an operation on the unit can tell the user about.
enum class DeviceError {
    PortOpenFailed,       // OpenPort returned false
    PcModeEntryFailed,    // EnterPcMode returned NoAnswer
    CommunicationError,   // a parameter read or write, or the history query, failed
    PcModeReleaseFailed,  // the EXIT command was not written
    DeviceCalibrating,    // EnterPcMode returned Calibrating
    DeviceBusyOrAsleep,   // EnterPcMode returned BusyOrAsleep
    DeviceAlarmActive,    // EnterPcMode returned AlarmActive
};

/// How the dialog tells the user to release PC mode: the last line of the messages of the
/// failures that may leave the unit in PC mode.
inline constexpr std::string_view kReleaseByButton = "「PCモード解除」をクリックしてください。";

/// The text (UTF-8, '\n' between lines) the user sees for a failure; `release` tells how to
/// release PC mode where the text says it, and is the dialog's button unless a front-end of
/// another kind says otherwise. Safe from any thread.
std::string DeviceErrorMessages(DeviceError error, std::string_view release = kReleaseByButton);

/// The failure a result of EnterPcMode other than Entered stands for.
DeviceError PcModeEntryError(PcModeEntry entry);

}  // namespace quivo::protocol
