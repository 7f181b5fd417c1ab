// The user's messages for failures of an operation on the unit, and the captions they carry.
#pragma once

#include <string>

namespace quivo::protocol {

/// The seven failures an operation on the unit can tell the user about.
enum class DeviceError {
    PortOpenFailed,       // OpenPort returned false
    PcModeEntryFailed,    // EnterPcMode returned kPcModeNoAnswer
    CommunicationError,   // a parameter read or write, or the history query, failed
    PcModeReleaseFailed,  // the EXIT command was not written
    DeviceCalibrating,    // EnterPcMode returned kPcModeCalibrating
    DeviceBusyOrAsleep,   // EnterPcMode returned kPcModeBusyOrAsleep
    DeviceAlarmActive,    // EnterPcMode returned kPcModeAlarmActive
};

/// The operations on the unit; each shows its failures under one caption.
enum class DeviceOperation {
    Download,          // read from device, button 1009
    Upload,            // write to device, button 1010 and the quit prompt
    PcExit,            // PC-mode release, button 1014
    ClearMaximum,      // clear measured maximum, button 1058
    ATestRun,          // 1049
    ATestStop,         // 1050
    BTestRun,          // 1051
    BTestStop,         // 1052
    CTestRun,          // 1053
    CTestStop,         // 1054
    BuzzerTestRun,     // 1063
    BuzzerTestStop,    // 1064
    DeleteHistory,     // 1059
};

/// The fixed text (UTF-8, '\n' between lines) the user sees for a failure. Safe from any thread.
const std::string& DeviceErrorMessages(DeviceError error);

/// The failure a result of EnterPcMode other than kPcModeEntered stands for.
DeviceError PcModeEntryError(int enterResult);

/// The caption of every device error box of an operation.
const std::string& DeviceErrorCaption(DeviceOperation operation);

}  // namespace quivo::protocol
