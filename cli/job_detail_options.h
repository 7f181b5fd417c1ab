// The job's details as options of quivo-cli, each named by its key in the job's file
// ("site": --site), for "job start" and "report" alike.
#pragma once

#include <vector>

#include "cli/cli_options.h"
#include "cli/command_table.h"
#include "operations/job.h"

namespace quivo::cli {

/// An option a detail, in the order of operations::kJobDetailFields.
const std::vector<OptionRow>& JobDetailOptions();

/// The details the command line gives; empty where it gives none.
operations::JobDetails JobDetailsOf(const CliOptions& options);

}  // namespace quivo::cli
