// The unit's four outputs that a test switches: the three relays and the buzzer.
#pragma once

#include "panel/control_id.h"
#include "protocol/device_error_messages.h"

namespace quivo::operations {

struct TestOutput {
    const char* name;                         // on the command line: "a", "b", "c", "buzzer"
    const char* recordName;                   // in the work record: "A", "B", "C", "buzzer"
    const char* label;                        // in the user's messages
    panel::ControlId run;                     // enabled while the output's test is not running
    panel::ControlId stop;                    // enabled while it runs
    const char* switchHead;                   // the set command: with 1 it switches the output on, with 0 off
    protocol::DeviceOperation stopOperation;  // its stop button's, whose caption its failures carry
};

inline constexpr TestOutput kTestOutputs[] = {
    {"a", "A", "A警報リレー", panel::ControlId::ATestRunButton, panel::ControlId::ATestStopButton, "ARL W",
     protocol::DeviceOperation::ATestStop},
    {"b", "B", "B警報リレー", panel::ControlId::BTestRunButton, panel::ControlId::BTestStopButton, "BRL W",
     protocol::DeviceOperation::BTestStop},
    {"c", "C", "C解除リレー", panel::ControlId::CTestRunButton, panel::ControlId::CTestStopButton, "CRL W",
     protocol::DeviceOperation::CTestStop},
    {"buzzer", "buzzer", "ブザー", panel::ControlId::BuzzerTestRunButton, panel::ControlId::BuzzerTestStopButton,
     "BZZ W", protocol::DeviceOperation::BuzzerTestStop},
};

}  // namespace quivo::operations
