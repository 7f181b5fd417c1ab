// What every operation on the unit shares.
#include "operations/device_session.h"

#include "operations/operation_table.h"
#include "platform/serial/port_diagnosis.h"
#include "protocol/command_exchange.h"

namespace quivo::operations {

// Every field is set here, so the result depends only on the unit's chosen port name; the other
// values are fixed constants shared by every operation.
platform::PortConfig DevicePortConfig(const UnitView& unit)
{
    platform::PortConfig config;
    config.portName = unit.PortName();
    config.baudRate = 115200;
    config.byteSize = 8;
    config.parity = 0;
    config.stopBits = 0;
    config.parityCheck = 0;
    return config;
}

// The flag, not the result of OpenPort, decides whether to close, so a port whose open failed is
// still closed; a session never opened closes nothing.
PortSession::~PortSession()
{
    if (openCalled_)
        port_.ClosePort();
}

bool PortSession::Open(const UnitView& unit)
{
    // The flag is set before the open is tried, so a throw or failure inside OpenPort still leaves
    // the destructor to close the port.
    openCalled_ = true;
    return port_.OpenPort(DevicePortConfig(unit));
}

namespace {

using protocol::DeviceError;

// The fixed text of a port that did not open blames the cable; the system knows better
// (no such port, no permission and the group to join, another program holds it), so its
// reason follows on a line of its own.
std::string DeviceErrorText(const DialogContext& context, DeviceError error)
{
    std::string text = protocol::DeviceErrorMessages(error, context.wording.pcModeRelease);
    // Only a failed open gets the system's diagnosis; every other error keeps its fixed text
    // alone.
    if (error != DeviceError::PortOpenFailed)
        return text;
    const std::string why = platform::PortProblemText(platform::DiagnosePortOpen(context.unit.PortName()));
    // An empty diagnosis adds nothing, so the text never ends in a bare newline.
    return why.empty() ? text : text + "\n" + why;
}

OutcomeKind KindOf(DeviceError error)
{
    // Port failures become PortNotOpened, and link and EXIT failures become CommunicationError.
    // The unit's four refusals, and any value outside the listed enumerators, end at PcModeRefused
    // below.
    switch (error) {
    case DeviceError::PortOpenFailed:
        return OutcomeKind::PortNotOpened;
    case DeviceError::CommunicationError:
    case DeviceError::PcModeReleaseFailed:
        return OutcomeKind::CommunicationError;
    case DeviceError::PcModeEntryFailed:
    case DeviceError::DeviceCalibrating:
    case DeviceError::DeviceBusyOrAsleep:
    case DeviceError::DeviceAlarmActive:
        break;
    }
    return OutcomeKind::PcModeRefused;
}

}  // namespace

Outcome ShowDeviceError(DialogContext& context, DeviceError error, Operation operation)
{
    Outcome outcome =
        Tell(context, KindOf(error), DeviceErrorText(context, error), std::string(EntryOf(operation).caption));
    // Tell leaves the error empty; it is set here so the caller can tell which DeviceError ended
    // the operation.
    outcome.error = error;
    return outcome;
}

bool AskYes(DialogContext& context, QuestionKind kind, const std::string& question, const std::string& caption,
            BoxButtons buttons)
{
    // Any answer but Yes, including a box closed without choosing, counts as false.
    return context.boxes.Ask(kind, question, caption, buttons) == BoxAnswer::Yes;
}

Outcome Declined(const std::string& question, const std::string& caption)
{
    // No box is shown; the declined question and its caption are only kept in the outcome.
    return {OutcomeKind::RefusedByUser, std::nullopt, question, caption};
}

Outcome Tell(DialogContext& context, OutcomeKind kind, const std::string& text, const std::string& caption)
{
    context.boxes.Show(text, caption, BoxButtons::Ok);
    return {kind, std::nullopt, text, caption};
}

void ReportProgress(const DialogContext& context, ProgressStep step, std::size_t done, std::size_t total)
{
    // The counts are narrowed to int for the watcher; with no watcher set, nothing is reported.
    if (context.progress)
        context.progress(step, static_cast<int>(done), static_cast<int>(total));
}

bool StopRequested(const DialogContext& context)
{
    // A context without a stop request never reports a stop.
    return context.stop != nullptr && context.stop->Requested();
}

Outcome StoppedBeforePcMode(DialogContext& context, Operation operation)
{
    return Tell(context, OutcomeKind::Stopped, "中断しました。装置には何も送信していません。",
                std::string(EntryOf(operation).caption));
}

Outcome StopInPcMode(DialogContext& context, Operation operation, const std::string& done)
{
    const std::string caption(EntryOf(operation).caption);
    // EXIT is sent before anything is told. If it fails, the user sees two boxes: the release
    // error, then the stop note without the sentence saying PC mode was released. The kind becomes
    // Stopped, while the error stays PcModeReleaseFailed.
    if (!protocol::ExitPcMode(context.port)) {
        Outcome outcome = ShowDeviceError(context, DeviceError::PcModeReleaseFailed, operation);
        context.boxes.Show("中断しました。" + done, caption, BoxButtons::Ok);
        outcome.kind = OutcomeKind::Stopped;
        return outcome;
    }
    return Tell(context, OutcomeKind::Stopped, "中断しました。" + done + "PCモードは解除しました。", caption);
}

}  // namespace quivo::operations
