// One operation on a unit as the user's work record keeps it: one JSON object a line in the
// record files of the per-user state folder, a file a month, appended by the dialogs and by
// the command-line tool when an operation ends, read back by "quivo-cli log", by a job's
// checklist and by the commissioning report.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "operations/job.h"
#include "platform/process/local_file.h"
#include "platform/process/record_file.h"
#include "protocol/history_report.h"
#include "settings/strict_settings_file.h"

namespace quivo::operations {

/// The one record file of earlier versions, read before the monthly ones; nothing is added to it.
inline constexpr char kUndatedWorkRecordName[] = "work-record.jsonl";

/// The record file in the state folder of the month "YYYY-MM" of a record's local time:
/// "work-record-YYYY-MM.jsonl" for its first part, "work-record-YYYY-MM-2.jsonl" and on for the
/// parts begun when the one before had reached its size limit.
std::string WorkRecordFileName(std::string_view month, int part);

/// The port a job went through, with what the system knew of it then (empty when nothing).
struct RecordedPort {
    std::string name;  // as the operations opened it: "/dev/ttyUSB0", "COM3"
    std::string description;
    std::string vendorId;
    std::string productId;
    std::string serialNumber;
};

struct WorkRecord {
    std::string time;     // local time with its offset: "2026-12-15T19:44:29+09:00"
    std::string program;  // "quivo" or "quivo-cli"
    std::string version;
    RecordedPort port;
    std::string job;        // the id of the job open when the record was made; empty outside a job
                            // and in the records of earlier versions
    std::string unit;       // that job's unit: the serial number from its rating plate, as typed
    std::string operation;  // "read", "write", "test", "clear-max", "delete-history", "pc-exit",
                            // "export", "report", "job-start", "job-end"
    bool ok = false;
    std::string message;                             // the message shown; empty when none was
    std::optional<int> exitStatus;                   // the command-line tool's
    std::optional<settings::SettingsValues> values;  // a read: the unit's values, key order
    std::optional<protocol::HistoryReport> history;  // a read, clear-max, delete-history: the maximum and
                                                     // the history (before they were erased)
    std::optional<settings::SettingsValues> sent;    // a write
    std::optional<settings::SettingsValues> before;  // a write: null when not known
    std::optional<bool> verified;                    // a write: the check after it, when it ran
    std::string relay;                               // a test: "A", "B", "C" or "buzzer"; the tests
                                                     // switched off as the dialog ended: "A,C"
    std::string state;                               // a test: "on" or "off"
    std::string file;  // where values were kept: a write's backup of the unit's values before it,
                       // a read's file of the values it read, an export's file; empty when none
    std::optional<settings::SettingsValues> exported;  // an export: the values it saved
    std::optional<JobDetails> details;                 // a job-start: what the installer told
};

/// The record as one line of JSON, without its line feed.
std::string RecordLineOf(const WorkRecord& record);
/// A line of the record file back as a record; nullopt for a line that is no record.
std::optional<WorkRecord> ParseRecordLine(std::string_view line);

struct WorkRecordFiles {
    platform::RecordOutcome outcome;  // its path is the state folder's
    std::vector<std::string> names;   // in the state folder, oldest first
};

/// The files of the user's work record: the undated file, then the months in order, each
/// part in order. No other file of the state folder is one.
WorkRecordFiles ListWorkRecordFiles();

/// Appends `record` to the file of its month, in the first part with room.
platform::RecordOutcome AppendWorkRecord(const WorkRecord& record);

/// Gives `each` every record of the user's work record, oldest first, file by file as
/// ListWorkRecordFiles orders them. A record at a time, so that memory stays flat
/// however large the record has grown; lines that are no record are passed over. The outcome
/// names the file that could not be read; the records before it have been given.
platform::RecordOutcome ForEachWorkRecord(const std::function<void(WorkRecord&& record)>& each);

/// Gives `each` the records of the job `id` (WorkRecord::job), oldest first, as
/// ForEachWorkRecord gives records: a record at a time, in flat memory. Lines that cannot
/// hold the id are passed over unread, so that a job is found quickly in a long record. An empty
/// id gives the records made outside any job.
platform::RecordOutcome ForEachJobRecord(const std::string& id, const std::function<void(WorkRecord&& record)>& each);

/// Whether a test's record switched `output` ("A", "buzzer"): its relay names it, alone or among
/// the outputs the dialog switched off together as it ended ("A,C").
bool TestNamesOutput(const WorkRecord& record, std::string_view output);

struct WorkRecords {
    platform::RecordOutcome outcome;
    std::vector<WorkRecord> records;  // oldest first
};

/// The records of ForEachWorkRecord that `keep` keeps; every one when it is empty.
WorkRecords ReadWorkRecords(const std::function<bool(const WorkRecord& record)>& keep = {});

}  // namespace quivo::operations
