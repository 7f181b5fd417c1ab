// Writing the panel's parameters to the unit.
#include "operations/write_to_device.h"

#include <chrono>
#include <thread>

#include "operations/device_session.h"
#include "operations/tests_off_at_end.h"
#include "protocol/command_exchange.h"
#include "settings/panel_binding.h"
#include "settings/settings_line.h"
#include "settings/settings_validation.h"
#include "settings/working_file.h"

namespace quivo::operations {
namespace {

using protocol::DeviceError;
constexpr auto kOperation = protocol::DeviceOperation::Upload;
constexpr const char* kCaption = "装置への書き込み";
constexpr auto kPauseAfterSet = std::chrono::milliseconds(5);
constexpr const char* kStartValuesQuestion =
    "パネルの値は、装置からもファイルからも読み込んでいない初期値のままです。\n"
    "この初期値を装置に書き込みますか?";

constexpr const char* kStartQuestion = "開始しますか?";

// Passes every box on and keeps the last one shown: the check before a write shows its
// warning itself.
class KeepLastBox final : public panel::MessageBoxes {
public:
    explicit KeepLastBox(panel::MessageBoxes& boxes) : boxes_(boxes) {}

    panel::BoxAnswer Show(const std::string& shown, const std::string& shownCaption, panel::BoxButtons buttons) override
    {
        text = shown;
        caption = shownCaption;
        return boxes_.Show(shown, shownCaption, buttons);
    }

    std::string text;
    std::string caption;

private:
    panel::MessageBoxes& boxes_;
};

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

}  // namespace

Outcome CheckBeforeWrite(const panel::Panel& panel, panel::MessageBoxes& boxes)
{
    KeepLastBox kept(boxes);
    if (settings::ValidateSettings(panel, kept))
        return {};
    return {OutcomeKind::RefusedByRule, std::nullopt, kept.text, kept.caption};
}

Outcome Upload(DialogContext& context)
{
    const std::unique_ptr<panel::WaitNotice> notice = context.notices.Make();
    if (const Outcome checked = CheckBeforeWrite(context.panel, context.boxes); !checked.Done())
        return checked;
    if (context.startValues != nullptr && context.startValues->Untouched(context.panel) &&
        !AskYes(context, panel::QuestionKind::Confirm, kStartValuesQuestion, kCaption,
                panel::BoxButtons::YesNoDefaultNo))
        return Declined(kStartValuesQuestion, kCaption);
    notice->Create();
    if (!AskYes(context, panel::QuestionKind::GoAhead, kStartQuestion, kCaption, panel::BoxButtons::YesNoDefaultNo)) {
        notice->End();
        return Declined(kStartQuestion, kCaption);
    }
    if (context.record != nullptr)
        context.record->operation = "write";

    // The file is this run's until the last set command is out, and what is sent is read
    // back through the same descriptor and must be exactly what was written: another run in
    // the same folder, or anybody who rewrote the file meanwhile, can never have its lines
    // sent. All of this happens before the port is opened, so a file fault sends nothing.
    const std::string caption = protocol::DeviceErrorCaption(kOperation);
    settings::WorkingFile file;
    if (!file.Open(kUploadFile) || !file.Write(settings::BuildSettingsText(context.panel)))
        return Tell(context, OutcomeKind::LocalFileError, "一時ファイル(~upload.txt)のオープン(W)に失敗しました",
                    caption);
    std::vector<std::string> lines;
    if (!file.ReadBack(lines))
        return Tell(context, OutcomeKind::LocalFileError, "一時ファイル(~upload.txt)のオープン(R)に失敗しました",
                    caption);
    if (context.record != nullptr)
        context.record->sent = SentValues(lines);
    if (StopRequested(context))
        return StoppedBeforePcMode(context, kOperation);

    PortSession session(context.port);
    if (!session.Open(context.panel))
        return ShowDeviceError(context, DeviceError::PortOpenFailed, kOperation);
    const protocol::PcModeEntry entry = protocol::EnterPcMode(context.port, false);
    if (entry != protocol::PcModeEntry::Entered)
        return ShowDeviceError(context, protocol::PcModeEntryError(entry), kOperation);

    for (std::size_t sent = 0; sent < lines.size(); ++sent) {
        if (StopRequested(context))
            return StopInPcMode(context, kOperation, StoppedWriteText(sent, lines.size()));
        const settings::SettingsLine split = settings::SplitSettingsLine(lines[sent]);
        const bool answered = protocol::WriteParameter(context.port, split.key + " W", split.value);
        std::this_thread::sleep_for(kPauseAfterSet);
        if (!answered)
            return ShowDeviceError(context, DeviceError::CommunicationError, kOperation);
        ReportProgress(context, "書き込み中", sent + 1, lines.size());
    }
    if (StopRequested(context))
        return StopInPcMode(context, kOperation, StoppedWriteText(lines.size(), lines.size()));

    protocol::SendCommand(context.port, "SAVE\r");
    if (!protocol::ExitPcMode(context.port))
        return ShowDeviceError(context, DeviceError::PcModeReleaseFailed, kOperation);
    notice->End();
    return Tell(context, OutcomeKind::Done, "書き込みが完了しました", kCaption);
}

Outcome OnBnClickedButtonUpload(DialogContext& context)
{
    return Upload(context);
}

Outcome OnBnClickedOk(WorkRecorder& recorder, DialogContext& context)
{
    constexpr const char* kQuitQuestion = "終了前に装置への書き込みを行いますか?";
    constexpr const char* kQuitCaption = "終了";
    const panel::BoxAnswer answer =
        context.boxes.Ask(panel::QuestionKind::Confirm, kQuitQuestion, kQuitCaption, panel::BoxButtons::YesNoCancel);
    if (answer == panel::BoxAnswer::Cancel)
        return Declined(kQuitQuestion, kQuitCaption);
    if (answer != panel::BoxAnswer::Yes)
        return recorder.Run(SwitchOffRunningTests, context);
    if (const Outcome checked = CheckBeforeWrite(context.panel, context.boxes); !checked.Done())
        return checked;
    // The write button is off while a test runs: the unit is not written with an output on.
    if (const Outcome off = recorder.Run(SwitchOffRunningTests, context); !off.Done())
        return off;
    return recorder.Run(Upload, context);
}

}  // namespace quivo::operations
