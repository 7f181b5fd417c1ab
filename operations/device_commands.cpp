// The short operations of the main dialog.
#include "operations/device_commands.h"

#include <functional>
#include <optional>

#include "operations/device_session.h"
#include "operations/operation_table.h"
#include "protocol/command_exchange.h"
#include "protocol/history_query.h"

namespace quivo::operations {
namespace {

using protocol::DeviceError;

/// One short operation: what it asks (nothing when `question` is null), what it sends in PC
/// mode (false when that did not go through: the operation then ends with the failure shown)
/// and what the view shows once the EXIT command is out.
struct DeviceCommand {
    Operation operation;
    const char* question;
    const char* questionCaption;
    std::function<bool(DialogContext&)> send;
    std::function<void(UnitView&)> afterExit;
};

// A test's switch: its answer is not looked at, the buttons switch once EXIT is out.
std::function<bool(DialogContext&)> Switch(Output output, bool on)
{
    return [output, on](DialogContext& context) {
        protocol::WriteParameter(context.port, TestOutputOf(output).switchHead, on ? 1 : 0);
        return true;
    };
}

// The maximum and the history are the unit's only record of past earthquakes: they are read
// into the work record first, and erased only once they are kept there.
std::function<bool(DialogContext&)> EraseAfterReading(const char* command)
{
    return [command](DialogContext& context) {
        const std::optional<protocol::HistoryReport> report = protocol::ReadHistory(context.port);
        if (!report)
            return false;
        if (context.record != nullptr)
            context.record->history = *report;
        protocol::SendCommand(context.port, command);
        return true;
    };
}

// The test questions' caption is the quit button's, as the dialog has always had it.
constexpr const char* kTestQuestionCaption = "終了";

constexpr const char* kClearMaxQuestion =
    "装置に記録されている計測最大震度を消去します。消去した値は装置から読み出せなくなります"
    "(消去前の値は作業記録に残します)。\n計測最大震度をクリアしますか?";
constexpr const char* kDeleteHistoryQuestion =
    "装置に記録されている過去の地震の履歴をすべて消去します。消去した履歴は装置から読み出せなくなります"
    "(消去前の履歴は作業記録に残します)。\n履歴を消去しますか?";

// What the work record keeps of a short operation: its name, and for a test the output and
// the state it switches to.
void NoteOperation(DialogContext& context, const OperationEntry& entry)
{
    if (context.record == nullptr)
        return;
    context.record->operation = entry.recordName;
    if (entry.output) {
        context.record->relay = TestOutputOf(*entry.output).recordName;
        context.record->state = entry.switchesOn ? "on" : "off";
    }
}

Outcome DeviceCommandSequence(DialogContext& context, const DeviceCommand& command)
{
    const OperationEntry& entry = EntryOf(command.operation);
    if (entry.question &&
        !AskYes(context, *entry.question, command.question, command.questionCaption, BoxButtons::YesNoDefaultNo))
        return Declined(command.question, command.questionCaption);
    NoteOperation(context, entry);

    if (StopRequested(context))
        return StoppedBeforePcMode(context, command.operation);

    PortSession session(context.port);
    if (!session.Open(context.unit))
        return ShowDeviceError(context, DeviceError::PortOpenFailed, command.operation);
    const protocol::PcModeEntry pcMode = protocol::EnterPcMode(context.port, false);
    if (pcMode != protocol::PcModeEntry::Entered)
        return ShowDeviceError(context, protocol::PcModeEntryError(pcMode), command.operation);
    if (StopRequested(context))
        return StopInPcMode(context, command.operation, "コマンドは送信していません。");
    if (!command.send(context))
        return ShowDeviceError(context, DeviceError::CommunicationError, command.operation);
    if (!protocol::ExitPcMode(context.port))
        return ShowDeviceError(context, DeviceError::PcModeReleaseFailed, command.operation);
    command.afterExit(context.unit);
    return {};
}

}  // namespace

Outcome ReleasePcMode(DialogContext& context)
{
    NoteOperation(context, EntryOf(Operation::ReleasePcMode));
    PortSession session(context.port);
    if (!session.Open(context.unit))
        return ShowDeviceError(context, DeviceError::PortOpenFailed, Operation::ReleasePcMode);
    if (!protocol::ExitPcMode(context.port))
        return ShowDeviceError(context, DeviceError::PcModeReleaseFailed, Operation::ReleasePcMode);
    return {};
}

Outcome ClearMaximum(DialogContext& context)
{
    return DeviceCommandSequence(
        context, {Operation::ClearMaximum, kClearMaxQuestion, "計測最大震度クリア", EraseAfterReading("CLR\r"),
                  [](UnitView& unit) { unit.ShowMaximumCleared(); }});
}

Outcome DeleteHistory(DialogContext& context)
{
    return DeviceCommandSequence(
        context, {Operation::DeleteHistory, kDeleteHistoryQuestion, "履歴消去", EraseAfterReading("DEL\r"),
                  [](UnitView& unit) { unit.ShowHistoryDeleted(); }});
}

Outcome StartOutputTest(DialogContext& context, Output output)
{
    return DeviceCommandSequence(
        context, {TestOperation(output, true).operation, TestOutputOf(output).startQuestion, kTestQuestionCaption,
                  Switch(output, true), [output](UnitView& unit) { unit.ShowTestRunning(output, true); }});
}

Outcome StopOutputTest(DialogContext& context, Output output)
{
    return DeviceCommandSequence(context,
                                 {TestOperation(output, false).operation, nullptr, nullptr, Switch(output, false),
                                  [output](UnitView& unit) { unit.ShowTestRunning(output, false); }});
}

}  // namespace quivo::operations
