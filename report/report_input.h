// What a commissioning report is made of, as values: the job's details, its records oldest
// first, the read made for the report, when and with which tool it was made.
#pragma once

#include <string>
#include <vector>

#include "operations/report_form.h"
#include "operations/work_record.h"
#include "protocol/history_faults.h"
#include "settings/strict_settings_file.h"

namespace quivo::report {

/// The read made for the report, as the dialog shows it after the read.
struct UnitRead {
    settings::SettingsValues values{};                  // as the unit gave them
    std::string maximum;                                // "5.8", or "--" after a clear
    std::vector<std::vector<std::string>> history;      // rows: number, intensity, relays ("A, B")
    std::vector<protocol::HistoryFault> historyFaults;  // what the maximum and the rows do not show
};

struct ReportInput {
    std::string jobId;  // the job's, when it has one
    operations::ReportTexts job;
    /// The job's records, oldest first: its reads, writes and tests, those of an open job by
    /// its id, those of a job without one through the report's port. The report's own read is
    /// `unit`, not one of them.
    std::vector<operations::WorkRecord> records;
    std::string since;        // when the job began, as the work record writes times
    std::string recordFault;  // why the work record could not be read; empty when it was
    UnitRead unit;
    std::string made;     // when the report was made, local with its offset
    std::string version;  // the tool's: "1.0", or "1.0+git.83bd5c0" for a build of a checkout
    operations::RecordedPort port;
};

}  // namespace quivo::report
