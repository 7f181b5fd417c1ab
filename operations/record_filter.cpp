// Which records of the work record a listing shows.
#include "operations/record_filter.h"

namespace quivo::operations {

bool PassesFilter(const WorkRecord& record, const RecordFilter& filter)
{
    // The record's time begins with its local date: "2026-12-15T10:00:00+09:00".
    return (filter.date.empty() || record.time.starts_with(filter.date)) &&
           (filter.port.empty() || record.port.name == filter.port) && (filter.job.empty() || record.job == filter.job);
}

}  // namespace quivo::operations
