// The open job, kept as one small file in the state folder. The file holds the job's
// "job-start" record as its one line, so that the job is written in one form only.
#include "operations/job_file.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "operations/record_time.h"
#include "platform/process/state_file.h"
#include "quivo_version.h"

namespace quivo::operations {
namespace {

// A job's details are a few lines typed by hand; a file past this is no job of ours.
constexpr std::size_t kJobFileLimit = 64 * 1024;

// "20261217-140312-04718263" from the start's time "2026-12-17T14:03:12+09:00": the date and
// time keep ids in order and readable, the random digits keep apart the jobs that two
// computers start in the same second.
std::string NewJobId(const std::string& started)
{
    std::string id = started.substr(0, 4) + started.substr(5, 2) + started.substr(8, 2) + "-" + started.substr(11, 2) +
                     started.substr(14, 2) + started.substr(17, 2) + "-";
    std::random_device random;
    std::uniform_int_distribution<int> digit(0, 9);
    for (int i = 0; i < 8; ++i)
        id += static_cast<char>('0' + digit(random));
    return id;
}

bool IsJobId(const std::string& id)
{
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

// A record of the job itself: no port, made now by `program`.
WorkRecord JobRecord(const std::string& operation, const Job& job, const std::string& program)
{
    WorkRecord record;
    record.time = LocalTimeText(std::chrono::system_clock::now());
    record.program = program;
    record.version = kQuivoVersion;
    record.job = job.id;
    record.unit = job.details.serial;
    record.operation = operation;
    record.ok = true;
    return record;
}

// The open job from its file's bytes: its start record, one line.
std::optional<Job> JobOfFile(std::string bytes)
{
    if (bytes.ends_with('\n'))
        bytes.pop_back();
    const std::optional<WorkRecord> start = ParseRecordLine(bytes);
    if (!start || start->operation != kJobStartOperation || !IsJobId(start->job) || !start->details)
        return std::nullopt;
    return Job{start->job, start->time, *start->details};
}

JobStarted AlreadyOpen(const OpenJob& open)
{
    return {JobStartResult::AlreadyOpen, open.job, StartRefusalText(open)};
}

std::string RecordFailureText(const platform::RecordOutcome& outcome)
{
    return "作業記録 " + outcome.path + " に書き込めませんでした: " + outcome.text;
}

// The checklist's verdict for the job's end record and its message.
std::string EndText(const Job& job, const JobChecklistRead& read)
{
    const std::string ended = "作業を終了しました: " + JobWords(job);
    if (read.outcome.error != 0)
        return ended + "\n作業記録 " + read.outcome.path +
               " を読めないため、済んでいない手順はわかりません: " + read.outcome.text;
    const std::vector<JobStep> missing = read.checklist.Missing();
    return ended + "\n" + (missing.empty() ? "すべての手順が済んでいます。" : MissingStepsText(missing));
}

}  // namespace

std::string StartRefusalText(const OpenJob& open)
{
    if (open.state == JobFileState::Open)
        return "別の作業が開いています: " + JobWords(open.job) +
               "\n新しい作業を始める前に、その作業を終了してください。";
    const std::string why = open.file.error != 0 ? open.file.text : "作業の内容がありません";
    return "作業ファイル " + open.file.path + " を読めません: " + why +
           "\n新しい作業を始める前に、その作業を終了してください。";
}

OpenJob ReadOpenJob()
{
    const platform::StateFileContent content = platform::ReadStateFile(kOpenJobFileName, kJobFileLimit);
    OpenJob open;
    open.file = content.outcome;
    if (content.outcome.error != 0) {
        open.state = JobFileState::Unreadable;
        return open;
    }
    if (!content.present)
        return open;
    const std::optional<Job> job = JobOfFile(content.bytes);
    open.state = job ? JobFileState::Open : JobFileState::Unreadable;
    if (job)
        open.job = *job;
    return open;
}

void StampOpenJob(WorkRecord& record)
{
    const OpenJob open = ReadOpenJob();
    if (open.state != JobFileState::Open)
        return;
    record.job = open.job.id;
    record.unit = open.job.details.serial;
}

JobStarted StartJob(const JobDetails& details, const std::string& program)
{
    const OpenJob open = ReadOpenJob();
    if (open.state == JobFileState::Unreadable && open.file.error != 0)
        return {JobStartResult::Failed,
                {},
                "作業ファイル " + open.file.path + " を読めません: " + open.file.text + "\n作業は開始していません。"};
    if (open.state != JobFileState::None)
        return AlreadyOpen(open);
    Job job{{}, LocalTimeText(std::chrono::system_clock::now()), details};
    job.id = NewJobId(job.started);
    WorkRecord start = JobRecord(kJobStartOperation, job, program);
    start.time = job.started;
    start.details = details;
    start.message = "作業を開始しました";
    const std::string line = RecordLineOf(start);
    if (line.size() >= kJobFileLimit)
        return {JobStartResult::Failed, {}, "作業の内容が長すぎます。作業は開始していません。"};

    const platform::RecordOutcome placed = platform::PlaceStateFile(kOpenJobFileName, line + "\n");
    // Another program started a job since the look above.
    if (placed.error == platform::kFileExists)
        return AlreadyOpen(ReadOpenJob());
    if (placed.error != 0)
        return {JobStartResult::Failed,
                {},
                "作業ファイル " + placed.path + " を作れませんでした: " + placed.text + "\n作業は開始していません。"};
    if (const platform::RecordOutcome recorded = AppendWorkRecord(start); recorded.error != 0) {
        platform::RemoveStateFile(kOpenJobFileName);
        return {JobStartResult::Failed, {}, RecordFailureText(recorded) + "\n作業は開始していません。"};
    }
    return {JobStartResult::Started, job, "作業を開始しました: " + JobWords(job)};
}

JobEnded EndJob(const std::string& id, const std::string& program)
{
    const OpenJob open = ReadOpenJob();
    JobEnded ended;
    ended.job = open.job;
    const bool meant =
        open.state == JobFileState::Open ? open.job.id == id : open.state == JobFileState::Unreadable && id.empty();
    if (!meant) {
        ended.result = JobEndResult::NotOpen;
        ended.message = open.state == JobFileState::None
                            ? "開いている作業はありません。"
                            : "作業 " + id + " は開いていません。\n" + StartRefusalText(open);
        return ended;
    }
    // The checklist is read while the job is still open, so that a record made meanwhile by
    // another program of the job is counted or, after the end, not stamped with it.
    const JobChecklistRead checklist = open.state == JobFileState::Open ? ReadJobChecklist(id) : JobChecklistRead{};
    const platform::RecordOutcome removed = platform::RemoveStateFile(kOpenJobFileName);
    if (removed.error == platform::kNoSuchStateFile) {
        ended.result = JobEndResult::NotOpen;
        ended.message = "開いている作業はありません。";
        return ended;
    }
    if (removed.error != 0) {
        ended.message =
            "作業ファイル " + removed.path + " を削除できませんでした: " + removed.text + "\n作業は終了していません。";
        return ended;
    }
    ended.result = JobEndResult::Ended;
    if (open.state == JobFileState::Unreadable) {
        ended.message = "作業の内容がない作業ファイル " + removed.path + " を削除しました。";
        return ended;
    }
    if (checklist.outcome.error == 0)
        ended.missing = checklist.checklist.Missing();
    WorkRecord end = JobRecord(kJobEndOperation, open.job, program);
    end.message = EndText(open.job, checklist);
    ended.message = end.message;
    const platform::RecordOutcome recorded = AppendWorkRecord(end);
    ended.record = recorded.error != 0 ? recorded : checklist.outcome;
    if (recorded.error != 0)
        ended.message += "\n" + RecordFailureText(recorded);
    return ended;
}

}  // namespace quivo::operations
