// The short operations of the main dialog: PC-mode release, clearing the maximum,
// deleting the history, and the relay and buzzer tests. None shows the wait notice or
// reports success; failures are shown under the handler's caption.
#pragma once

#include <functional>

#include "protocol/device_error_messages.h"
#include "operations/dialog_context.h"

namespace quivo::operations {

/// One short operation: its caption, its question (none when empty), the command it sends
/// in PC mode and what it does to the buttons once the EXIT command is out.
struct DeviceCommand {
    protocol::DeviceOperation operation;
    const char* question;
    std::function<void(link::SerialPort&)> send;
    std::function<void(panel::Panel&)> afterExit;
};

/// Asks (when the command has a question; anything but Yes ends it), opens the port, enters
/// PC mode, sends the command without looking at its outcome, leaves PC mode, then adjusts
/// the controls. A failure is shown and changes no control.
void DeviceCommandSequence(DialogContext& context, const DeviceCommand& command);

/// Button 1014 "PCモード解除": sends "EXIT\r" without entering PC mode first.
void OnBnClickedButtonPcExit(DialogContext& context);
/// Button 1058: "CLR\r"; the maximum box then shows "--".
void OnBnClickedButtonClrSeismic(DialogContext& context);
/// Button 1059: "DEL\r"; the history list is then emptied.
void OnBnClickedButtonDelHist(DialogContext& context);
/// Buttons 1049 / 1050: A alarm relay test on / off.
void OnBnClickedButtonAClose(DialogContext& context);
void OnBnClickedButtonAOpen(DialogContext& context);
/// Buttons 1051 / 1052: B alarm relay test on / off.
void OnBnClickedButtonBClose(DialogContext& context);
void OnBnClickedButtonBOpen(DialogContext& context);
/// Buttons 1053 / 1054: C release relay test on / off.
void OnBnClickedButtonCClose(DialogContext& context);
void OnBnClickedButtonCOpen(DialogContext& context);
/// Buttons 1063 / 1064: buzzer test on / off.
void OnBnClickedButtonBuzzerRun(DialogContext& context);
void OnBnClickedButtonBuzzerStop(DialogContext& context);

}  // namespace quivo::operations
