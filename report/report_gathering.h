// Gathering what a commissioning report shows, for the dialogs and the command-line tool
// alike: the read made for it as the dialog shows it, the job's records from the user's work
// record, the time, the tool's version and the port as the system knows it now.
#pragma once

#include <string>

#include "operations/job.h"
#include "protocol/history_report.h"
#include "report/job_records.h"
#include "report/report_input.h"

namespace quivo::report {

/// The read as the dialog shows it after the read: the maximum and the history rows the
/// dialog lists of `history`, and what of `history` they do not show.
UnitRead UnitReadOf(const settings::SettingsValues& values, const protocol::HistoryReport& history);

/// Everything the report shows: `typed` and `unit`, the records made through `port` in the
/// job that `start` tells the beginning of, the time now, the version and what the system
/// knows of the port. A work record that cannot be read is said in the report instead of
/// what the records tell.
ReportInput GatherReport(operations::ReportTexts typed, UnitRead unit, const std::string& port, const JobStart& start);

/// The texts of `job`'s details, each replaced by the one in `typed` that is not empty: what
/// is typed for the report mends what was typed when the job started.
operations::ReportTexts JobReportTexts(const operations::JobDetails& job, const operations::JobDetails& typed);

/// Everything the report of the open `job` shows: its details as `texts` gives them, `unit`,
/// every record of the job by its id whatever port it went through, since the job's start,
/// the time now, the version and what the system knows of `port`.
ReportInput GatherJobReport(const operations::Job& job, operations::ReportTexts texts, UnitRead unit, const std::string& port);

}  // namespace quivo::report
