// Which records of the work record a listing shows: by job, by port and by the local date of
// their time, the same for the dialogs' record window and for "quivo-cli log".
#pragma once

#include <string>
#include <string_view>

#include "operations/work_record.h"

namespace quivo::operations {

/// What a listing keeps; an empty field keeps every record.
struct RecordFilter {
    std::string job;   // the job's id exactly as recorded (WorkRecord::job)
    std::string port;  // the port's name exactly as recorded: "/dev/ttyUSB0", "COM3"
    std::string date;  // the local date of the record's time, "YYYY-MM-DD" (IsCalendarDate)
};

/// Whether `record` passes every field of `filter` that is not empty.
bool RecordMatches(const WorkRecord& record, const RecordFilter& filter);

/// Whether `text` is a day of the calendar written "YYYY-MM-DD": "2026-12-17" and
/// "2028-02-29" are, "2026-13-45", "2027-02-29" and "2026-1-5" are not.
bool IsCalendarDate(std::string_view text);

/// Why `text` is refused as a date, for the user, in Japanese; empty for a date of the
/// calendar (IsCalendarDate) and for an empty text, which filters nothing.
std::string DateFault(std::string_view text);

}  // namespace quivo::operations
