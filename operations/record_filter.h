// Which records of the work record a listing shows, the same in "quivo-cli log" and in the
// dialogs' record window: by job, by port, by day.
#pragma once

#include <string>

#include "operations/work_record.h"

namespace quivo::operations {

/// Each field left empty lets every record through.
struct RecordFilter {
    std::string date;  // "2026-12-15": the local date of the record's time
    std::string port;  // the port's name exactly as recorded
    std::string job;   // the job's id exactly as recorded
};

/// True when `record` passes every field of `filter` that is set.
bool PassesFilter(const WorkRecord& record, const RecordFilter& filter);

}  // namespace quivo::operations
