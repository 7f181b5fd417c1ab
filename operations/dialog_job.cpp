// The dialogs' commissioning job: its start, its end and its checklist.
#include "operations/dialog_job.h"

#include "operations/device_session.h"
#include "operations/job_file.h"

namespace quivo::operations {
namespace {

// 「済 14:03」 from the record's "2026-12-17T14:03:12+09:00"; the time as it stands when it
// is not of that form.
std::string DoneText(const std::string& time)
{
    // A shorter or differently shaped time, such as "14:03" (five characters, under the 16
    // needed), falls through and gives 「済 14:03」 as it stands.
    constexpr std::size_t kClock = 11;  // after "2026-12-17T"
    if (time.size() >= kClock + 5 && time[kClock - 1] == 'T')
        return "済 " + time.substr(kClock, 5);
    return "済 " + time;
}

}  // namespace

Outcome StartDialogJob(DialogContext& context)
{
    // Any state but None refuses the start, so an unreadable job file blocks it just as an open
    // job does; the form is never shown then.
    if (const OpenJob open = ReadOpenJob(); open.state != JobFileState::None)
        return Tell(context, OutcomeKind::RefusedByRule, StartRefusalText(open), kJobCaption);
    const std::optional<JobDetails> details = context.jobForm->Ask();
    // Leaving the form without details ends the operation quietly, with no box.
    if (!details)
        return {OutcomeKind::RefusedByUser};
    const JobStarted started = StartJob(*details, "quivo");
    // Only Started counts as Done. AlreadyOpen, from a job opened meanwhile, is a rule refusal,
    // and every other result is treated as a local file error.
    const OutcomeKind kind = started.result == JobStartResult::Started       ? OutcomeKind::Done
                             : started.result == JobStartResult::AlreadyOpen ? OutcomeKind::RefusedByRule
                                                                             : OutcomeKind::LocalFileError;
    return Tell(context, kind, started.message, kJobCaption);
}

Outcome EndDialogJob(DialogContext& context)
{
    const OpenJob open = ReadOpenJob();
    // When the file holds no open job, an empty id is passed, and EndJob's result alone picks the
    // kind and the words told.
    const JobEnded ended = EndJob(open.state == JobFileState::Open ? open.job.id : std::string(), "quivo");
    const OutcomeKind kind = ended.result == JobEndResult::Ended     ? OutcomeKind::Done
                             : ended.result == JobEndResult::NotOpen ? OutcomeKind::RefusedByRule
                                                                     : OutcomeKind::LocalFileError;
    return Tell(context, kind, ended.message, kJobCaption);
}

JobStatus ReadJobStatus()
{
    JobStatus status;
    const OpenJob open = ReadOpenJob();
    // Without an open job, the title carries the reason, open stays false and no lines are listed.
    if (open.state != JobFileState::Open) {
        status.title = open.state == JobFileState::None ? "開いている作業はありません" : StartRefusalText(open);
        return status;
    }
    status.open = true;
    status.title = JobWords(open.job);
    const JobChecklistRead read = ReadJobChecklist(open.job.id);
    // A checklist that cannot be read adds its path and reason to the title, yet the steps below
    // are still listed from what the read returned.
    if (read.outcome.error != 0)
        status.title += "\n作業記録 " + read.outcome.path + " を読めません: " + read.outcome.text;
    for (const StepState& step : read.checklist.steps())
        status.lines.push_back({std::string(StepName(step.step)), step.done ? DoneText(step.time) : "未", step.done});
    return status;
}

void StartJobFromMenu(OperationRunner& runner, JobChecklistView& checklist)
{
    bool started = false;
    // The lambda sets `started` only when the start ended Done, and it is looked at once Run has
    // returned.
    runner.Run([&started](DialogContext& context) { started = StartDialogJob(context).Done(); });
    if (started)
        ShowJobChecklist(checklist);
}

void ShowJobChecklist(JobChecklistView& checklist)
{
    // The status is read from the work record afresh on each call, never cached.
    checklist.ShowStatus(ReadJobStatus());
    checklist.BringForward();
}

void EndJobFromChecklist(OperationRunner& runner)
{
    // The outcome is dropped; the boxes Tell showed are the user's only report.
    runner.Run([](DialogContext& context) { EndDialogJob(context); });
}

}  // namespace quivo::operations
