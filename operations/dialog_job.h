// The dialogs' commissioning job: its start from the job form, its end, and its checklist as
// the checklist window shows it. The front-ends show the form, the boxes and the window; what
// is asked, done and told is here, so that both dialogs do the same.
#pragma once

#include <string>
#include <vector>

#include "operations/dialog_context.h"
#include "operations/operation_runner.h"
#include "operations/outcome.h"

namespace quivo::operations {

/// The caption of the job's own boxes.
inline constexpr const char* kJobCaption = "作業";

/// 「作業を開始...」: refused with StartJob's words while a job is open (or its file cannot be
/// read); otherwise asks the details in the context's job form and starts the job by the
/// program "quivo", telling how that went. Done when the job started.
Outcome StartDialogJob(DialogContext& context);

/// 「作業を終了」: ends the open job, whatever steps it misses, and tells which it misses (or
/// that none is open). Done when a job ended.
Outcome EndDialogJob(DialogContext& context);

/// One line of the checklist window: the step's name and 「済 14:03」 or 「未」.
struct ChecklistLine {
    std::string step;
    std::string state;
    bool done = false;
};

/// What the checklist window shows now: the open job in a few words and its steps, or why
/// there is none to show.
struct JobStatus {
    bool open = false;
    std::string title;  // the job in words, or 「開いている作業はありません」 and why
    std::vector<ChecklistLine> lines;
};

/// The open job's checklist from the work record, read now.
JobStatus ReadJobStatus();

/// The front-end's checklist window 「作業の状況」. UI thread only.
class JobChecklistView {
public:
    virtual ~JobChecklistView() = default;
    /// Shows `status`: the job in words and its steps; 「作業を終了」 only while a job is open.
    virtual void ShowStatus(const JobStatus& status) = 0;
    /// Shows the window beside the dialog, where the screen has room, and brings it forward.
    virtual void BringForward() = 0;
};

/// 「作業を開始...」 run by `runner`; the checklist comes forward once the job has started.
void StartJobFromMenu(OperationRunner& runner, JobChecklistView& checklist);
/// 「作業の状況」: the checklist as the work record holds it now, brought forward.
void ShowJobChecklist(JobChecklistView& checklist);
/// 「作業を終了」 run by `runner`.
void EndJobFromChecklist(OperationRunner& runner);

}  // namespace quivo::operations
