// What the operation cases need from a main dialog, so that the same cases run through the
// in-memory panel and through the real Qt dialog: its panel, clicks that run a button's
// operation to its end, and scripted message boxes and file choices.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "operations/file_chooser.h"
#include "operations/job_form.h"
#include "operations/message_boxes.h"
#include "operations/outcome.h"
#include "panel/panel.h"
#include "res/control_id.h"

namespace quivo::operations::testing {

/// One box as the user saw it, with the dialog's state at that moment.
struct ShownBox {
    std::string text;
    std::string caption;
    BoxButtons buttons;
    bool noticeVisible;
    bool dialogEnabled;
    bool portOpen;
};

/// Answers question boxes from a script (Yes once the script is empty) and records every box.
class ScriptedBoxes : public MessageBoxes {
public:
    BoxAnswer Show(const std::string& text, const std::string& caption, BoxButtons buttons) override
    {
        shown.push_back({text, caption, buttons, state ? state->noticeVisible() : false,
                         state ? state->dialogEnabled() : true, state ? state->portOpen() : false});
        if (buttons == BoxButtons::Ok)
            return BoxAnswer::Ok;
        if (answers.empty())
            return BoxAnswer::Yes;
        const BoxAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }

    struct StateProbe {
        std::function<bool()> noticeVisible;
        std::function<bool()> dialogEnabled;
        std::function<bool()> portOpen;
    };

    BoxAnswer Ask(QuestionKind kind, const std::string& text, const std::string& caption, BoxButtons buttons) override
    {
        kinds.push_back(kind);
        return Show(text, caption, buttons);
    }

    std::deque<BoxAnswer> answers;
    std::vector<QuestionKind> kinds;  // of the questions asked, in order
    std::vector<ShownBox> shown;
    std::optional<StateProbe> state;
};

/// Hands out the next scripted path, or nothing (the user cancelled).
class ScriptedFiles : public FileChooser {
public:
    std::optional<std::string> Choose(const FileDialogRequest& request) override
    {
        requests.push_back(request);
        return next;
    }
    std::optional<std::string> next;
    std::vector<FileDialogRequest> requests;
};

// Answers the job form from a script: `details`, or nothing (キャンセル).
class ScriptedJobForm : public JobDetailsDialog {
public:
    std::optional<JobDetails> Ask() override
    {
        ++asked;
        return details;
    }
    std::optional<JobDetails> details;
    int asked = 0;
};

class OperationHarness {
public:
    virtual ~OperationHarness() = default;
    virtual panel::Panel& Panel() = 0;
    /// Clicks a push button; returns once its operation has ended.
    virtual void Click(res::ControlId button) = 0;
    /// Presses Escape on the dialog; returns once what it runs has ended.
    virtual void PressEscape() = 0;
    /// True once the dialog has ended (by the quit path or Escape).
    virtual bool Ended() const = 0;
    virtual bool NoticeVisible() const = 0;
    virtual bool DialogEnabled() const = 0;
    virtual bool PortOpen() const = 0;
    /// The start-up directory the file dialogs open in.
    virtual std::string StartDirectory() const = 0;
    /// Chooses the job's start (res::IDM_JOB_START) or its status (res::IDM_JOB_STATUS) as
    /// the dialog's menu does; returns once what it runs has ended.
    virtual void ChooseCommand(unsigned command) = 0;
    /// Clicks 「作業を終了」 in the job's checklist; returns once the end has been told.
    virtual void ClickEndJob() = 0;
    /// The job's checklist as it is shown, one step a line: "読み込み 済 14:03", "報告書 未".
    virtual std::vector<std::string> ChecklistShown() = 0;

    ScriptedBoxes boxes;
    ScriptedFiles files;
    ScriptedJobForm jobForm;
    /// What the last click's operation returned, where the harness is handed it (the
    /// in-memory panel's); the dialogs show it in their boxes and keep none.
    std::optional<Outcome> outcome;
};

}  // namespace quivo::operations::testing
