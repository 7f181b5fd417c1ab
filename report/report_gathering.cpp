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

namespace {

// Everything but the records.
ReportInput Framed(operations::ReportTexts typed, UnitRead unit, const std::string& port, const std::string& since)
{
    ReportInput input;
    input.job = std::move(typed);
    input.unit = std::move(unit);
    input.since = since;
    input.made = operations::LocalTimeText(std::chrono::system_clock::now());
    input.version = kQuivoVersion;
    input.port = operations::DescribeRecordedPort(port);
    return input;
}

std::string RecordFault(const platform::RecordOutcome& read)
{
    return "作業記録" + (read.path.empty() ? "" : " " + read.path) + " を読み込めませんでした: " + read.text;
}

}  // namespace

ReportInput GatherReport(operations::ReportTexts typed, UnitRead unit, const std::string& port, const JobStart& start)
{
    ReportInput input = Framed(std::move(typed), std::move(unit), port, start.time);
    // A record at a time, keeping the job's own only: memory stays small however large the
    // record has grown.
    JobRecords job(port, start);
    const platform::RecordOutcome read =
        operations::ForEachWorkRecord([&](operations::WorkRecord&& record) { job.Take(std::move(record)); });
    if (read.error != 0) {
        input.recordFault = RecordFault(read);
        return input;
    }
    input.since = job.since();
    input.records = job.records();
    return input;
}

ReportInput GatherJobReport(operations::ReportTexts typed, UnitRead unit, const std::string& port,
                            const operations::Job& job)
{
    ReportInput input = Framed(std::move(typed), std::move(unit), port, job.started);
    const platform::RecordOutcome read = operations::ForEachJobRecord(
        job.id, [&](operations::WorkRecord&& record) { input.records.push_back(std::move(record)); });
    if (read.error != 0) {
        input.records.clear();
        input.recordFault = RecordFault(read);
    }
    return input;
}

}  // namespace quivo::report
