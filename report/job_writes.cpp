// What the writes of a job did to the unit's settings.
#include "report/job_writes.h"

namespace quivo::report {

JobWrites WritesOf(const std::vector<operations::WorkRecord>& records)
{
    JobWrites writes;
    for (const operations::WorkRecord& record : records) {
        if (record.operation != "write")
            continue;
        // Every write counts, including failed ones. The values from before are taken from the
        // first write even when that write failed.
        if (writes.count++ == 0)
            writes.before = record.before;
        // A write that went through and carries sent values replaces the result and clears earlier
        // failures. So failedAfter keeps only the failures after the last such write. A write that
        // went through with no sent values changes only the count.
        if (record.ok && record.sent) {
            writes.after = record.sent;
            writes.afterTime = record.time;
            writes.verified = record.verified;
            writes.failedAfter.clear();
        } else if (!record.ok) {
            // When the message has no newline, find gives npos and substr keeps the whole message.
            writes.failedAfter.push_back({record.time, record.message.substr(0, record.message.find('\n'))});
        }
    }
    return writes;
}

}  // namespace quivo::report
