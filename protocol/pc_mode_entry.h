// How the unit answered the request to enter PC mode.
#pragma once

namespace quivo::protocol {

/// Results of EnterPcMode, with the numbers the protocol has always given them.
enum class PcModeEntry {
    Entered = 0,
    Calibrating = -1,   // the unit answered "E1"
    BusyOrAsleep = -2,  // "E2": in operation state or asleep
    AlarmActive = -3,   // "E3": raising an alarm
    NoAnswer = -4,      // ETX not written, no answer, or none of the above
};

}  // namespace quivo::protocol
