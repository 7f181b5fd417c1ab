// Gathering what a commissioning report shows.
#include "report/report_gathering.h"

#include "operations/record_time.h"
#include "operations/work_recorder.h"
#include "protocol/history_faults.h"
#include "protocol/history_rows.h"
#include "quivo_version.h"

namespace quivo::report {

UnitRead UnitReadOf(const settings::SettingsValues& values, const protocol::HistoryReport& history)
{
    protocol::HistoryRows shown = protocol::RowsOfHistory(history);
    return {values, std::move(shown.maximum), std::move(shown.rows), protocol::HistoryFaults(history)};
}

ReportInput GatherReport(operations::ReportTexts typed, UnitRead unit, const std::string& port, const JobStart& start)
{
    ReportInput input;
    input.job = std::move(typed);
    input.unit = std::move(unit);
    input.since = start.time;
    input.made = operations::LocalTimeText(std::chrono::system_clock::now());
    input.version = kQuivoVersion;
    input.port = operations::DescribeRecordedPort(port);
    // A record at a time, keeping the job's own only: memory stays small however large the
    // record has grown.
    JobRecords job(port, start);
    const platform::RecordOutcome read =
        operations::ForEachWorkRecord([&](operations::WorkRecord&& record) { job.Take(std::move(record)); });
    if (read.error != 0) {
        input.recordFault =
            "作業記録" + (read.path.empty() ? "" : " " + read.path) + " を読み込めませんでした: " + read.text;
        return input;
    }
    input.since = job.since();
    input.records = job.records();
    return input;
}

}  // namespace quivo::report
