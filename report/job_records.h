// The records of one job on one unit, picked from the work record. The record tells units
// apart only by what was done through a port: a job begins with a read of the port (on the
// command line, a read or a write), so the records before it were made on the unit the port
// served before, which may be another one commissioned through the same adapter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "operations/work_record.h"

namespace quivo::report {

/// Where a job begins.
struct JobStart {
    enum class Kind {
        At,                    // at `time` (quivo-cli report --since)
        DialogRead,            // at the dialog's last read of the port since `time`, when it opened; else at `time`
        CommandLineReadWrite,  // at quivo-cli's last read or write of the port; else at `time`
    };
    Kind kind = Kind::At;
    std::string time;  // as the work record writes times
};

/// Picks the job's records from the records, given one by one in record order (oldest first).
class JobRecords {
public:
    JobRecords(std::string port, JobStart start);

    void Take(operations::WorkRecord&& record);

    /// When the job began: the time of the record that began it, else the start's time.
    const std::string& since() const { return since_; }
    /// The records made through the port since the job began, the one that began it first.
    const std::vector<operations::WorkRecord>& records() const { return records_; }

private:
    bool BeginsJob(const operations::WorkRecord& record) const;
    bool AtOrAfterStart(const std::string& time) const;

    std::string port_;
    JobStart start_;
    std::optional<std::int64_t> startSeconds_;
    std::string since_;
    bool begun_ = false;
    std::vector<operations::WorkRecord> records_;
};

}  // namespace quivo::report
