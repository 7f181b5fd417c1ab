// The open job, kept as one small file in the per-user state folder beside the work record, so
// that the dialogs and quivo-cli record into the same job; its start and end are records too,
// so that a report can be made from the work record alone.
//
// Any thread of any program may call; nothing is held between calls. The file is made whole
// under a name of its own and then given its name only while none has it, so that a reader
// never sees half a job and two starts at once never both succeed. It is never reached through
// a link, and is readable by its user alone (platform/process/state_file.h).
#pragma once

#include <string>
#include <vector>

#include "operations/job.h"
#include "operations/job_checklist.h"
#include "operations/work_record.h"
#include "platform/process/record_file.h"

namespace quivo::operations {

/// The open job's file in the state folder.
inline constexpr char kOpenJobFileName[] = "open-job.json";

/// The work record's names of a job's start and end.
inline constexpr char kJobStartOperation[] = "job-start";
inline constexpr char kJobEndOperation[] = "job-end";

enum class JobFileState {
    None,        // no job is open
    Open,        // `job` is open
    Unreadable,  // the file is there but could not be read or holds no job; EndJob("") removes it
};

struct OpenJob {
    JobFileState state = JobFileState::None;
    Job job;                       // Open: the job
    platform::RecordOutcome file;  // the file's path; Unreadable: the system's error, or 0 when
                                   // the file was read but holds no job
};

/// The job open now, as its file in the state folder holds it.
OpenJob ReadOpenJob();

/// `record` with the open job's id and unit serial number, when a job is open; as it was
/// otherwise. Every record made while a job is open goes through here (CompletedRecord).
void StampOpenJob(WorkRecord& record);

enum class JobStartResult {
    Started,      // the job's file is in place and its "job-start" record written
    AlreadyOpen,  // another job is open, or its file holds none: nothing was changed
    Failed,       // the file could not be read or made, or the record written: no job is open
};

struct JobStarted {
    JobStartResult result = JobStartResult::Failed;
    Job job;              // Started: the new job; AlreadyOpen: the open one, when it could be read
    std::string message;  // for the user, in Japanese: what happened, and with AlreadyOpen which
                          // job is open and how to end it
};

/// What StartJob says when it refuses because of `open` (a job open, or a file that holds none),
/// for a form that refuses before it asks.
std::string StartRefusalText(const OpenJob& open);

/// Starts a job on the unit `details` names: a new id, the time now, its file in the state
/// folder and a "job-start" record carrying the details, made by `program` ("quivo",
/// "quivo-cli"). Refused while a job is open. When the record cannot be written the file is
/// taken away again, so that no job runs whose details the record does not hold.
JobStarted StartJob(const JobDetails& details, const std::string& program);

enum class JobEndResult {
    Ended,    // the file is gone; `record` tells whether the "job-end" record was written
    NotOpen,  // no job `id` is open (none, or another one): nothing was changed
    Failed,   // the file could not be removed: the job is still open
};

struct JobEnded {
    JobEndResult result = JobEndResult::Failed;
    Job job;                         // Ended: the job that ended (empty for an unreadable file)
    std::vector<JobStep> missing;    // Ended: the checklist's steps not done, in its order
    platform::RecordOutcome record;  // Ended: the writing of the "job-end" record, and before
                                     // it the reading of the job's records for its checklist
    std::string message;             // for the user, in Japanese: the job ended and which steps
                                     // are missing, or why it did not end
};

/// Ends the open job `id` (as ReadOpenJob gave it, so that a job another program has started
/// since is not ended; "" for an unreadable file): removes its file and appends a "job-end"
/// record by `program` whose message names the steps the job's checklist misses. The end is
/// never refused for a missing step. The report ends its job this way once its own record is
/// written, so that the report counts as done.
JobEnded EndJob(const std::string& id, const std::string& program);

}  // namespace quivo::operations
