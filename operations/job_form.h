// The small dialog that asks a job's details as it starts (template 134).
#pragma once

#include <optional>

#include "operations/job.h"

namespace quivo::operations {

/// Asks for the details of a job about to start.
class JobDetailsDialog {
public:
    virtual ~JobDetailsDialog() = default;
    /// The details as typed, or nothing when the dialog was left without OK.
    virtual std::optional<JobDetails> Ask() = 0;
};

}  // namespace quivo::operations
