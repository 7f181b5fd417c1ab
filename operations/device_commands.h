// The short operations of the main dialog: PC-mode release, clearing the maximum,
// deleting the history, and the relay and buzzer tests. None shows the wait notice or
// reports success; failures are shown under the handler's caption.
#pragma once

#include <functional>

#include "operations/dialog_context.h"
#include "operations/outcome.h"
#include "operations/test_outputs.h"
#include "protocol/device_error_messages.h"

namespace quivo::operations {

/// One short operation: its caption, its question (none when null) and the question's caption,
/// what it sends in PC mode (false when that did not go through: the operation then ends with
/// the failure shown) and what it does to the buttons once the EXIT command is out.
struct DeviceCommand {
    protocol::DeviceOperation operation;
    const char* question;
    const char* questionCaption;
    std::function<bool(DialogContext&)> send;
    std::function<void(panel::Panel&)> afterExit;
};

/// Asks (when the command has a question; anything but Yes ends it), opens the port, enters
/// PC mode, sends the command, leaves PC mode, then adjusts the controls. A failure is shown
/// and changes no control.
Outcome DeviceCommandSequence(DialogContext& context, const DeviceCommand& command);

/// The buttons once the test of `output` has stopped, as its stop button leaves them.
void ShowTestStopped(panel::Panel& panel, const TestOutput& output);

/// PcExitButton "PCモード解除": sends "EXIT\r" without entering PC mode first.
Outcome OnBnClickedButtonPcExit(DialogContext& context);
/// ClearMaxButton: asks, reads the maximum and the history for the work record ("HIST\r"),
/// then "CLR\r"; the maximum box then shows "--". Nothing is erased when the read fails.
Outcome OnBnClickedButtonClrSeismic(DialogContext& context);
/// DeleteHistoryButton: as ClearMaxButton, with "DEL\r"; the history list is then emptied.
Outcome OnBnClickedButtonDelHist(DialogContext& context);
/// ATestRunButton / ATestStopButton: A alarm relay test on / off.
Outcome OnBnClickedButtonAClose(DialogContext& context);
Outcome OnBnClickedButtonAOpen(DialogContext& context);
/// BTestRunButton / BTestStopButton: B alarm relay test on / off.
Outcome OnBnClickedButtonBClose(DialogContext& context);
Outcome OnBnClickedButtonBOpen(DialogContext& context);
/// CTestRunButton / CTestStopButton: C release relay test on / off.
Outcome OnBnClickedButtonCClose(DialogContext& context);
Outcome OnBnClickedButtonCOpen(DialogContext& context);
/// BuzzerTestRunButton / BuzzerTestStopButton: buzzer test on / off.
Outcome OnBnClickedButtonBuzzerRun(DialogContext& context);
Outcome OnBnClickedButtonBuzzerStop(DialogContext& context);

}  // namespace quivo::operations
