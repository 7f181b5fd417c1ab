// Reading the unit's parameters, maximum intensity and history for its front-end to show.
#include "operations/read_from_device.h"

#include <chrono>
#include <thread>

#include "operations/device_session.h"
#include "operations/operation_table.h"
#include "protocol/command_exchange.h"
#include "protocol/history_query.h"
#include "settings/parameter_table.h"
#include "settings/settings_line.h"
#include "settings/working_file.h"

namespace quivo::operations {
namespace {

using protocol::DeviceError;
// This operation's row in the operation table supplies the question kind, the record name and the
// error caption.
constexpr auto kOperation = Operation::ReadUnit;
// This caption is used only for the start question and the done notice. Failures carry the table's
// caption.
constexpr const char* kCaption = "装置からの読み込み";
constexpr const char* kStartQuestion = "開始しますか?";
constexpr const char* kFileNotWritten = "一時ファイル(~download.txt)のオープン(W)に失敗しました";
constexpr auto kPauseBeforeRead = std::chrono::milliseconds(5);

// "ASI R\r" and 45 give "ASI,45\n": the read command less its " R\r".
std::string DownloadText(const settings::SettingsValues& values)
{
    std::string text;
    for (std::size_t i = 0; i < settings::kReadCommands.size(); ++i) {
        std::string_view command = settings::kReadCommands[i];
        // Every read command is assumed to end in these three characters, because remove_suffix
        // does not check them.
        command.remove_suffix(std::string_view(" R\r").size());
        // Value i belongs to command i, in the same order that ReadParameterValues fills values.
        text += settings::FormatSettingsLine(command, values[i]);
    }
    return text;
}

}  // namespace

ParametersRead ReadParameterValues(DialogContext& context, settings::SettingsValues& values, ProgressStep step)
{
    for (std::size_t i = 0; i < settings::kReadCommands.size(); ++i) {
        // A stop is checked before each command, so nothing more is sent after it. The values read
        // so far stay in `values`, but the callers do not show them.
        if (StopRequested(context))
            return ParametersRead::Stopped;
        std::this_thread::sleep_for(kPauseBeforeRead);
        const std::optional<std::int32_t> value = protocol::ReadParameter(context.port, settings::kReadCommands[i]);
        // The first read without a good reply ends the loop, and the later indexes keep what they
        // held.
        if (!value)
            return ParametersRead::Failed;
        values[i] = *value;
        // Progress is reported as the count done of the total: after the first read, 1 of 17.
        ReportProgress(context, step, i + 1, settings::kReadCommands.size());
    }
    return ParametersRead::Done;
}

Outcome ReadUnit(DialogContext& context)
{
    const std::unique_ptr<WaitNotice> notice = context.notices.Make();
    notice->Create();
    // ReadUnit's row holds GoAhead, so the optional can be dereferenced. A No ends the notice and
    // returns before anything is recorded or opened.
    if (!AskYes(context, *EntryOf(kOperation).question, kStartQuestion, kCaption, BoxButtons::YesNo)) {
        notice->End();
        return Declined(kStartQuestion, kCaption);
    }
    // The record names the operation only after a Yes.
    if (context.record != nullptr)
        context.record->operation = EntryOf(kOperation).recordName;

    // The file is this run's from before the first command to the last line applied: a
    // second run in the same folder fails here, before it sends anything, instead of
    // reading this run's values (or this run reading its).
    const std::string caption = std::string(EntryOf(kOperation).caption);
    settings::WorkingFile file;
    if (!file.Open(kDownloadFile))
        return Tell(context, OutcomeKind::LocalFileError, kFileNotWritten, caption);
    // The port is not open yet, so a stop here needs no EXIT.
    if (StopRequested(context))
        return StoppedBeforePcMode(context, kOperation);

    PortSession session(context.port);
    if (!session.Open(context.unit))
        return ShowDeviceError(context, DeviceError::PortOpenFailed, kOperation);
    const protocol::PcModeEntry entry = protocol::EnterPcMode(context.port, true);
    // Each result other than Entered is turned into its own error by PcModeEntryError.
    if (entry != protocol::PcModeEntry::Entered)
        return ShowDeviceError(context, protocol::PcModeEntryError(entry), kOperation);

    // The values reach the record and the panel only after all seventeen are read. A stopped or
    // failed read therefore shows nothing and records nothing.
    settings::SettingsValues values{};
    switch (ReadParameterValues(context, values, ProgressStep::Reading)) {
    case ParametersRead::Done:
        break;
    case ParametersRead::Stopped:
        return StopInPcMode(context, kOperation, context.wording.readValuesNotShown);
    case ParametersRead::Failed:
        return ShowDeviceError(context, DeviceError::CommunicationError, kOperation);
    }
    if (context.record != nullptr)
        context.record->values = values;

    // The values pass through the file and are applied from the lines read back, so the panel
    // shows what the file held.
    const std::string text = DownloadText(values);
    if (!file.Write(text))
        return Tell(context, OutcomeKind::LocalFileError, kFileNotWritten, caption);
    std::vector<std::string> lines;
    if (!file.ReadBack(lines))
        return Tell(context, OutcomeKind::LocalFileError, "一時ファイル(~download.txt)のオープン(R)に失敗しました",
                    caption);
    for (const std::string& line : lines)
        ShowSettingsLine(context.unit, line);
    // Start values are marked chosen only after every line has been shown.
    if (context.startValues != nullptr)
        context.startValues->MarkChosen();

    // A second stop point comes between the parameters and the history. The parameters are already
    // shown, so the wording says only that the history was not read.
    if (StopRequested(context))
        return StopInPcMode(context, kOperation, context.wording.historyNotRead);
    const std::optional<protocol::HistoryReport> report = protocol::ReadHistory(context.port);
    if (!report)
        return ShowDeviceError(context, DeviceError::CommunicationError, kOperation);
    context.unit.ShowHistory(*report);
    if (context.record != nullptr)
        context.record->history = *report;

    // EXIT comes last. If it fails, the outcome is an error even though the values and the history
    // are already shown.
    if (!protocol::ExitPcMode(context.port))
        return ShowDeviceError(context, DeviceError::PcModeReleaseFailed, kOperation);
    // The notice is ended here on the success path, before the done box.
    notice->End();
    return Tell(context, OutcomeKind::Done, "読み込みが完了しました", kCaption);
}

}  // namespace quivo::operations
