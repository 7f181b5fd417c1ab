// What the writes of a job did to the unit's settings, from the job's write records.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "operations/work_record.h"
#include "settings/strict_settings_file.h"

namespace quivo::report {

/// A write that did not go through, as its record tells it.
struct FailedWrite {
    std::string time;
    std::string message;  // the first line of its message, which says what failed
};

struct JobWrites {
    int count = 0;  // the job's writes, failed ones too
    /// The unit's values before the job's first write, when its record knew them.
    std::optional<settings::SettingsValues> before;
    /// The values of the job's last write that went through, its time and its check after
    /// the write when that ran.
    std::optional<settings::SettingsValues> after;
    std::string afterTime;
    std::optional<bool> verified;
    /// The writes after it (or, with none that went through, all) that did not go through:
    /// the unit may hold part of what they sent.
    std::vector<FailedWrite> failedAfter;
};

/// The job's writes, from its records in record order.
JobWrites WritesOf(const std::vector<operations::WorkRecord>& records);

}  // namespace quivo::report
