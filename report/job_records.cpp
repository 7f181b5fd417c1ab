// The records of one job on one unit, picked from the work record.
#include "report/job_records.h"

#include "report/report_time.h"

namespace quivo::report {

JobRecords::JobRecords(std::string port, JobStart start)
    : port_(std::move(port)), start_(std::move(start)), startSeconds_(SecondsOfTime(start_.time)), since_(start_.time)
{}

void JobRecords::Take(operations::WorkRecord&& record)
{
    if (record.port.name != port_)
        return;
    // By record order, not by time: a unit's last test and the next unit's first read may
    // end within the same second.
    if (BeginsJob(record)) {
        records_.clear();
        since_ = record.time;
        begun_ = true;
    }
    if (begun_ || AtOrAfterStart(record.time))
        records_.push_back(std::move(record));
}

// A report's own read is no beginning: a report made again, to mend a typed text, keeps the
// job's records.
bool JobRecords::BeginsJob(const operations::WorkRecord& record) const
{
    switch (start_.kind) {
    case JobStart::Kind::At:
        return false;
    case JobStart::Kind::DialogRead:
        return record.program == "quivo" && record.operation == "read" && AtOrAfterStart(record.time);
    case JobStart::Kind::CommandLineReadWrite:
        return record.program == "quivo-cli" && (record.operation == "read" || record.operation == "write");
    }
    return false;
}

bool JobRecords::AtOrAfterStart(const std::string& time) const
{
    const std::optional<std::int64_t> at = SecondsOfTime(time);
    return at && startSeconds_ && *at >= *startSeconds_;
}

}  // namespace quivo::report
