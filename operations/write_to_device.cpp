// Writing the panel's parameters to the unit.
#include "operations/write_to_device.h"

#include <chrono>
#include <thread>

#include "operations/dated_backup.h"
#include "operations/device_session.h"
#include "operations/operation_table.h"
#include "operations/read_from_device.h"
#include "operations/tests_off_at_end.h"
#include "protocol/command_exchange.h"
#include "settings/parameter_meaning.h"
#include "settings/settings_check.h"
#include "settings/settings_line.h"
#include "settings/text_file.h"
#include "settings/working_file.h"

namespace quivo::operations {
namespace {

using protocol::DeviceError;
constexpr auto kOperation = Operation::WriteUnit;
constexpr const char* kCaption = "装置への書き込み";
constexpr auto kPauseAfterSet = std::chrono::milliseconds(5);
constexpr const char* kStartValuesQuestion =
    "パネルの値は、装置からもファイルからも読み込んでいない初期値のままです。\n"
    "この初期値を装置に書き込みますか?";

constexpr const char* kStartQuestion = "開始しますか?";

// What a write stopped part way leaves: the unit stores the values it took only on SAVE,
// which was not sent.
std::string StoppedWriteText(std::size_t sent, std::size_t all)
{
    return std::to_string(all) + "件中" + std::to_string(sent) +
           "件の設定を送信しましたが、SAVEは送信していないため装置には保存されていません。";
}

// The values of the lines that go to the unit, in key order: the panel gives every key once,
// in that order.
settings::SettingsValues SentValues(const std::vector<std::string>& lines)
{
    settings::SettingsValues values{};
    for (const std::string& line : lines) {
        const settings::SettingsLine split = settings::SplitSettingsLine(line);
        if (const std::optional<std::size_t> index = settings::ParameterIndex(split.key))
            values[*index] = split.value;
    }
    return values;
}

// "A警報リレー A警報震度 4.5 → 5.0" for each key whose value differs, as the dialog shows them.
std::string ChangeLines(const settings::SettingsValues& from, const settings::SettingsValues& to)
{
    std::string lines;
    for (std::size_t i = 0; i < settings::kParameterCount; ++i) {
        if (from[i] == to[i])
            continue;
        const settings::ParameterMeaning before = settings::MeaningOf(i, from[i]);
        lines += "\n" + before.label + " " + before.shown + " → " + settings::MeaningOf(i, to[i]).shown;
    }
    return lines;
}

// The write's question; in the dialogs, after what it changes of the values last read from
// this unit.
std::string StartQuestion(const DialogContext& context, const settings::SettingsValues& sent)
{
    if (!context.guardedWrite || context.record == nullptr || !context.record->before)
        return kStartQuestion;
    const std::string changes = ChangeLines(*context.record->before, sent);
    if (changes.empty())
        return std::string("装置から読み込んだ設定と同じ値を書き込みます。\n") + kStartQuestion;
    return "装置の設定を次のとおり変更します:" + changes + "\n\n" + kStartQuestion;
}

// Why the unit did not take a command, in the words of the refusals of PC mode.
std::string RefusalWords(protocol::CommandAnswer answer)
{
    using protocol::CommandAnswer;
    switch (answer) {
    case CommandAnswer::Rejected:
        return "装置が受け付けませんでした (NG)";
    case CommandAnswer::Calibrating:
        return "装置は校正中です (E1)";
    case CommandAnswer::BusyOrAsleep:
        return "装置は運転中または休止中です (E2)";
    case CommandAnswer::AlarmActive:
        return "装置は警報中です (E3)";
    case CommandAnswer::NoAnswer:
        return "装置から応答がありませんでした";
    case CommandAnswer::NotSent:
        return "SAVEをポートに送信できませんでした";
    case CommandAnswer::Unrecognised:
    case CommandAnswer::Confirmed:
        break;
    }
    return "装置の応答が保存の完了を示していません";
}

// SAVE the unit did not confirm: the values it took run until it restarts, then the stored
// ones come back.
std::string NotStoredText(protocol::CommandAnswer answer, const WriteCourse& course)
{
    return "設定の保存(SAVE)に失敗しました: " + RefusalWords(answer) + "。\n" + std::to_string(course.setsSent) +
           "件の設定は装置で動作していますが保存されていないため、装置を再起動すると元の設定に戻ります。\n"
           "装置の状態を確かめてから、もう一度書き込んでください。";
}

// A set command the unit answered with a refusal: it and the rest were not taken.
std::string RefusedSetText(const std::string& line, protocol::CommandAnswer answer, const WriteCourse& course)
{
    return "設定 " + line + " を送信しましたが、" + RefusalWords(answer) + "。\n" + std::to_string(course.setCount) +
           "件中" + std::to_string(course.setsSent) +
           "件の設定を送信しましたが、SAVEは送信していないため装置には保存されていません。";
}

// The keys the unit did not keep, with what was written and what it holds.
std::string NotKeptText(const settings::SettingsValues& sent, const settings::SettingsValues& held)
{
    std::string text = "書き込み後に読み返した装置の値が、書き込んだ値と異なります:";
    for (std::size_t i = 0; i < settings::kParameterCount; ++i) {
        if (sent[i] == held[i])
            continue;
        const settings::ParameterMeaning written = settings::MeaningOf(i, sent[i]);
        text += "\n" + written.label + ": 書き込んだ値 " + written.shown + "、装置の値 " +
                settings::MeaningOf(i, held[i]).shown;
    }
    return text;
}

Outcome WithCourse(Outcome outcome, const WriteCourse& course)
{
    outcome.write = course;
    return outcome;
}

}  // namespace

Outcome CheckBeforeWrite(const settings::SettingsValues& values, MessageBoxes& boxes)
{
    constexpr const char* kWarningCaption = "警告";
    const std::optional<settings::RuleBreak> broken = settings::FirstBrokenRule(values);
    if (!broken)
        return {};
    boxes.Show(broken->warning, kWarningCaption, BoxButtons::Ok);
    return {OutcomeKind::RefusedByRule, std::nullopt, broken->warning, kWarningCaption};
}

// The unit's values before the write, in the write's PC-mode session: kept in a dated backup
// and in the record. Nothing when they could not be kept; the outcome then tells why.
std::optional<Outcome> KeepValuesBefore(DialogContext& context, std::string& backupPath)
{
    const std::string caption = std::string(EntryOf(kOperation).caption);
    settings::SettingsValues before{};
    switch (ReadParameterValues(context, before, ProgressStep::ReadingBeforeWrite)) {
    case ParametersRead::Done:
        break;
    case ParametersRead::Stopped:
        return StopInPcMode(context, kOperation, "設定は送信していません。");
    case ParametersRead::Failed:
        return ShowDeviceError(context, DeviceError::CommunicationError, kOperation);
    }
    if (context.record != nullptr)
        context.record->before = before;
    const SavedBackup saved = SaveDatedBackup(settings::SettingsValuesText(before));
    backupPath = saved.path;
    if (saved.outcome.result == platform::ReplaceResult::Written) {
        if (context.record != nullptr)
            context.record->file = saved.path;
        return std::nullopt;
    }
    if (!protocol::ExitPcMode(context.port))
        return ShowDeviceError(context, DeviceError::PcModeReleaseFailed, kOperation);
    return Tell(context, OutcomeKind::LocalFileError,
                "書き込み前の装置の設定を " + saved.path + " に保存できませんでした: " +
                    settings::SystemErrorText(saved.outcome.error) + "\n装置には設定を送信していません。",
                caption);
}

Outcome WriteUnit(DialogContext& context)
{
    const std::unique_ptr<WaitNotice> notice = context.notices.Make();
    if (const Outcome checked = CheckBeforeWrite(context.unit.Settings(), context.boxes); !checked.Done())
        return checked;
    if (context.startValues != nullptr && context.startValues->Untouched(context.unit.Settings()) &&
        !AskYes(context, QuestionKind::Confirm, kStartValuesQuestion, kCaption, BoxButtons::YesNoDefaultNo))
        return Declined(kStartValuesQuestion, kCaption);
    const std::string settingsText = settings::SettingsValuesText(context.unit.Settings());
    const std::string question = StartQuestion(context, SentValues(settings::SplitTextLines(settingsText)));
    notice->Create();
    if (!AskYes(context, *EntryOf(kOperation).question, question, kCaption, BoxButtons::YesNoDefaultNo)) {
        notice->End();
        return Declined(question, kCaption);
    }
    if (context.record != nullptr)
        context.record->operation = EntryOf(kOperation).recordName;

    // The file is this run's until the last set command is out, and what is sent is read
    // back through the same descriptor and must be exactly what was written: another run in
    // the same folder, or anybody who rewrote the file meanwhile, can never have its lines
    // sent. All of this happens before the port is opened, so a file fault sends nothing.
    const std::string caption = std::string(EntryOf(kOperation).caption);
    settings::WorkingFile file;
    if (!file.Open(kUploadFile) || !file.Write(settingsText))
        return Tell(context, OutcomeKind::LocalFileError, "一時ファイル(~upload.txt)のオープン(W)に失敗しました",
                    caption);
    std::vector<std::string> lines;
    if (!file.ReadBack(lines))
        return Tell(context, OutcomeKind::LocalFileError, "一時ファイル(~upload.txt)のオープン(R)に失敗しました",
                    caption);
    const settings::SettingsValues sent = SentValues(lines);
    if (context.record != nullptr)
        context.record->sent = sent;
    if (StopRequested(context))
        return StoppedBeforePcMode(context, kOperation);

    PortSession session(context.port);
    WriteCourse course{lines.size()};
    if (!session.Open(context.unit))
        return WithCourse(ShowDeviceError(context, DeviceError::PortOpenFailed, kOperation), course);
    const protocol::PcModeEntry entry = protocol::EnterPcMode(context.port, false);
    if (entry != protocol::PcModeEntry::Entered)
        return WithCourse(ShowDeviceError(context, protocol::PcModeEntryError(entry), kOperation), course);
    std::string backupPath;
    if (context.guardedWrite) {
        if (std::optional<Outcome> failed = KeepValuesBefore(context, backupPath))
            return WithCourse(*failed, course);
    }

    for (const std::string& line : lines) {
        if (StopRequested(context))
            return WithCourse(StopInPcMode(context, kOperation, StoppedWriteText(course.setsSent, lines.size())),
                              course);
        const settings::SettingsLine split = settings::SplitSettingsLine(line);
        const protocol::CommandAnswer answer = protocol::WriteParameter(context.port, split.key + " W", split.value);
        std::this_thread::sleep_for(kPauseAfterSet);
        course.setsSent += answer != protocol::CommandAnswer::NotSent;
        course.setsAnswered += protocol::Answered(answer);
        if (!protocol::Answered(answer))
            return WithCourse(ShowDeviceError(context, DeviceError::CommunicationError, kOperation), course);
        if (protocol::Refused(answer)) {
            if (!protocol::ExitPcMode(context.port))
                return WithCourse(ShowDeviceError(context, DeviceError::PcModeReleaseFailed, kOperation), course);
            return WithCourse(
                Tell(context, OutcomeKind::CommunicationError, RefusedSetText(line, answer, course), caption), course);
        }
        ReportProgress(context, ProgressStep::Writing, course.setsSent, lines.size());
    }
    if (StopRequested(context))
        return WithCourse(StopInPcMode(context, kOperation, StoppedWriteText(lines.size(), lines.size())), course);

    const protocol::CommandAnswer saved = protocol::SendCommand(context.port, "SAVE\r");
    course.saveSent = saved != protocol::CommandAnswer::NotSent;
    course.saveStored = saved == protocol::CommandAnswer::Confirmed;
    settings::SettingsValues held{};
    if (context.guardedWrite && course.saveStored) {
        if (ReadParameterValues(context, held, ProgressStep::CheckingAfterWrite) != ParametersRead::Done)
            return WithCourse(ShowDeviceError(context, DeviceError::CommunicationError, kOperation), course);
        if (context.record != nullptr)
            context.record->verified = held == sent;
    }
    const bool exited = protocol::ExitPcMode(context.port);
    if (!course.saveStored) {
        Outcome outcome = Tell(context, OutcomeKind::CommunicationError, NotStoredText(saved, course), caption);
        if (!exited)
            ShowDeviceError(context, DeviceError::PcModeReleaseFailed, kOperation);
        return WithCourse(outcome, course);
    }
    if (!exited)
        return WithCourse(ShowDeviceError(context, DeviceError::PcModeReleaseFailed, kOperation), course);
    notice->End();
    if (context.guardedWrite && held != sent)
        return WithCourse(Tell(context, OutcomeKind::NotKept, NotKeptText(sent, held), kCaption), course);
    const std::string kept = backupPath.empty() ? "" : "\n書き込み前の装置の設定は " + backupPath + " に保存しました。";
    return WithCourse(Tell(context, OutcomeKind::Done, "書き込みが完了しました" + kept, kCaption), course);
}

Outcome QuitDialog(WorkRecorder& recorder, DialogContext& context)
{
    constexpr const char* kQuitQuestion = "終了前に装置への書き込みを行いますか?";
    constexpr const char* kQuitCaption = "終了";
    const BoxAnswer answer =
        context.boxes.Ask(QuestionKind::Confirm, kQuitQuestion, kQuitCaption, BoxButtons::YesNoCancel);
    if (answer == BoxAnswer::Cancel)
        return Declined(kQuitQuestion, kQuitCaption);
    if (answer != BoxAnswer::Yes)
        return recorder.Run(SwitchOffRunningTests, context);
    if (const Outcome checked = CheckBeforeWrite(context.unit.Settings(), context.boxes); !checked.Done())
        return checked;
    // The write button is off while a test runs: the unit is not written with an output on.
    if (const Outcome off = recorder.Run(SwitchOffRunningTests, context); !off.Done())
        return off;
    return recorder.Run(WriteUnit, context);
}

}  // namespace quivo::operations
