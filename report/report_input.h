// What a commissioning report is made of: the texts the user typed, a read of the unit made
// for it, the tests of the job from the work record, and where and with what it was made.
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
    operations::ReportTexts typed;
    UnitRead unit;
    std::vector<operations::WorkRecord> tests;  // the job's relay and buzzer tests, oldest first
    std::string testsSince;                     // the time the tests are taken from
    std::string recordFault;                    // why the work record could not be read; empty when it was
    std::string made;                           // when the report was made, local with its offset
    std::string version;                        // the tool's
    operations::RecordedPort port;
};

}  // namespace quivo::report
