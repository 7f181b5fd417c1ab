// The operation cases through the in-memory panel and the real serial code.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "operations/dialog_job.h"
#include "operations/headless_wait_notice.h"
#include "operations/operation_table.h"
#include "operations/panel_unit_view.h"
#include "operations/tests_off_at_end.h"
#include "operations/work_recorder.h"
#include "operations/write_to_device.h"
#include "panel/headless_panel.h"
#include "panel/start_state.h"
#include "tests/operations/operation_cases.h"

namespace quivo::operations::testing {
namespace {

class HeadlessHarness : public OperationHarness {
public:
    HeadlessHarness()
    {
        panel::ApplyStartState(panel_);
        startValues_.emplace(view_.Settings());
        context_.startValues = &*startValues_;
        context_.jobForm = &jobForm;
        boxes.state =
            ScriptedBoxes::StateProbe{[this] { return window_.noticeVisible; }, [this] { return window_.ownerEnabled; },
                                      [this] { return port_.IsOpen(); }};
    }

    panel::Panel& Panel() override { return panel_; }

    void Click(res::ControlId button) override
    {
        if (button == res::ControlId::QuitButton) {
            outcome = QuitDialog(recorder_, context_);
            ended_ = outcome->Done();
            return;
        }
        const OperationEntry* operation = OperationOfButton(button);
        ASSERT_NE(operation, nullptr) << static_cast<int>(button);
        outcome = recorder_.Run(operation->run, context_);
    }

    void PressEscape() override
    {
        outcome = recorder_.Run(SwitchOffRunningTests, context_);
        ended_ = outcome->Done();
    }

    bool Ended() const override { return ended_; }
    bool NoticeVisible() const override { return window_.noticeVisible; }
    bool DialogEnabled() const override { return window_.ownerEnabled; }
    bool PortOpen() const override { return port_.IsOpen(); }
    std::string StartDirectory() const override { return context_.startDirectory; }

    // The job's commands as the core runs them; the in-memory dialog has no menu or window.
    void ChooseCommand(unsigned command) override
    {
        if (command == res::IDM_JOB_START)
            outcome = StartDialogJob(context_);
        else
            outcome.reset();
    }
    void ClickEndJob() override { outcome = EndDialogJob(context_); }
    std::vector<std::string> ChecklistShown() override
    {
        std::vector<std::string> shown;
        for (const ChecklistLine& line : ReadJobStatus().lines)
            shown.push_back(line.step + " " + line.state);
        return shown;
    }

    /// What only a front-end without the dialog sets: a stop request, its own words.
    DialogContext& Context() { return context_; }

private:
    panel::HeadlessPanel panel_;
    PanelUnitView view_{panel_};
    HeadlessWindowState window_;
    HeadlessWaitNotices notices_{window_};
    link::SerialPort port_;
    DialogContext context_{view_, boxes, files, notices_, port_, std::filesystem::current_path().string() + "/"};
    std::optional<StartValues> startValues_;
    WorkRecorder recorder_{"quivo"};  // as the dialogs keep it
    bool ended_ = false;
};

struct HeadlessFactory {
    static std::unique_ptr<OperationHarness> Make() { return std::make_unique<HeadlessHarness>(); }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Headless, OperationCases, HeadlessFactory);

// Only the command-line tool asks for a stop, and only it words the messages its own way: a
// stop ends each operation with its notice in the front-end's words, and a stop whose EXIT
// cannot be written shows that failure before the notice, and ends with it.
using HeadlessStops = OperationCases<HeadlessFactory>;

TEST_F(HeadlessStops, StopsEndWithTheirNoticeInTheFrontEndsWords)
{
    struct Case {
        const char* name;
        res::ControlId button;
        std::optional<ProgressStep> stepToStopAt;  // a stop once this step has come so far; none: before the click
        int stopAt;
        std::function<void(sim::SimulatedUnit&)> inject;
        std::vector<std::string> texts;  // every box that needs no answer
        std::optional<DeviceError> error;
    };
    const std::string release = "(release as this front-end does)";
    const std::string releaseFailed =
        "装置のPCモード解除に失敗しました。\n装置の電源やケーブルを確認して下さい。\n"
        "本体の震度パネルがPCと表示している場合は\n" +
        release;
    // The unit sends the first half of an answer before the line dies: the whole reply to the
    // third read, so that only the EXIT after it fails.
    const auto lineDiesAfterThirdRead = [](sim::SimulatedUnit& u) {
        u.SetReply("CSI R", "14h\r\n>" + std::string(6, ' '));
        u.SetFault("CSI R", Fault::HangUp, 50ms);
    };
    const std::vector<Case> cases = {
        {"read, before PC mode",
         res::ControlId::DownloadButton,
         std::nullopt,
         0,
         nullptr,
         {"中断しました。装置には何も送信していません。"},
         std::nullopt},
        {"read, part way",
         res::ControlId::DownloadButton,
         ProgressStep::Reading,
         3,
         nullptr,
         {"中断しました。read values not shown.PCモードは解除しました。"},
         std::nullopt},
        {"read, values on the panel",
         res::ControlId::DownloadButton,
         ProgressStep::Reading,
         17,
         nullptr,
         {"中断しました。history not read.PCモードは解除しました。"},
         std::nullopt},
        {"write, every set sent",
         res::ControlId::UploadButton,
         ProgressStep::Writing,
         17,
         nullptr,
         {"中断しました。17件中17件の設定を送信しましたが、SAVEは送信していないため装置には保存されていません。"
          "PCモードは解除しました。"},
         std::nullopt},
        {"clear maximum, before PC mode",
         res::ControlId::ClearMaxButton,
         std::nullopt,
         0,
         nullptr,
         {"中断しました。装置には何も送信していません。"},
         std::nullopt},
        // Last: the line stays dead.
        {"read, part way, EXIT not written",
         res::ControlId::DownloadButton,
         ProgressStep::Reading,
         3,
         lineDiesAfterThirdRead,
         {releaseFailed, "中断しました。read values not shown."},
         DeviceError::PcModeReleaseFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        this->dialog_ = HeadlessFactory::Make();
        this->SelectPort(this->unit_.DevicePath());
        this->unit_.ClearFaults();
        this->unit_.ClearReceived();
        if (c.inject)
            c.inject(this->unit_);
        StopRequest stop;
        DialogContext& context = static_cast<HeadlessHarness&>(*this->dialog_).Context();
        context.stop = &stop;
        context.wording = {release, "read values not shown.", "history not read."};
        if (!c.stepToStopAt)
            stop.Request(15);
        else
            context.progress = [&stop, &c](ProgressStep step, int done, int) {
                if (step == c.stepToStopAt && done == c.stopAt)
                    stop.Request(15);
            };
        if (c.button == res::ControlId::UploadButton)
            panel::ApplySettingsLine(this->P(), "ASI,50");  // no question about the start values

        this->dialog_->Click(c.button);
        this->ExpectIdle();
        std::vector<std::string> texts;
        for (const ShownBox& box : this->Boxes())
            if (box.buttons == BoxButtons::Ok)
                texts.push_back(box.text);
        EXPECT_EQ(texts, c.texts);
        ASSERT_GE(this->Boxes().size(), c.texts.size());
        const ShownBox& told = this->Boxes()[this->Boxes().size() - c.texts.size()];
        this->ExpectOutcome(OutcomeKind::Stopped, c.error, &told);
        if (!c.stepToStopAt) {
            EXPECT_TRUE(this->unit_.ReceivedText().empty());
        }
    }
}

}  // namespace
}  // namespace quivo::operations::testing
