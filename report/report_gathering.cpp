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
    // The faults come from the same history as the rows, so the report can name the values the box
    // and list do not show as the unit gave them.
    protocol::HistoryRows shown = protocol::RowsOfHistory(history);
    return {values, std::move(shown.maximum), std::move(shown.rows), protocol::HistoryFaults(history)};
}

namespace {

// What every report shows besides the job's records.
ReportInput ReportOf(operations::ReportTexts texts, UnitRead unit, const std::string& port, const std::string& since)
{
    ReportInput input;
    input.job = std::move(texts);
    input.unit = std::move(unit);
    input.since = since;
    // This is the moment the report is gathered, not a time taken from any record.
    input.made = operations::LocalTimeText(std::chrono::system_clock::now());
    input.version = kQuivoVersion;
    input.port = operations::DescribeRecordedPort(port);
    return input;
}

std::string RecordFault(const platform::RecordOutcome& read)
{
    // The path is added only when it is known. An empty path leaves "作業記録 を読み込めませんでした: " followed
    // by the error text.
    return "作業記録" + (read.path.empty() ? "" : " " + read.path) + " を読み込めませんでした: " + read.text;
}

}  // namespace

ReportInput GatherReport(operations::ReportTexts typed, UnitRead unit, const std::string& port, const JobStart& start)
{
    // The job's start time stays as the report's beginning unless the record is read through and a
    // record began the job.
    ReportInput input = ReportOf(std::move(typed), std::move(unit), port, start.time);
    // A record at a time, keeping the job's own only: memory stays small however large the
    // record has grown.
    JobRecords job(port, start);
    const platform::RecordOutcome read =
        operations::ForEachWorkRecord([&](operations::WorkRecord&& record) { job.Take(std::move(record)); });
    // On a read error the report keeps the start's time and no records. Whatever the job had
    // already picked is dropped along with it.
    if (read.error != 0) {
        input.recordFault = RecordFault(read);
        return input;
    }
    input.since = job.since();
    // Copied from the local picker, which ends with this call.
    input.records = job.records();
    return input;
}

operations::ReportTexts JobReportTexts(const operations::JobDetails& job, const operations::JobDetails& typed)
{
    const auto pick = [](const std::string& jobText, const std::string& typedText) {
        // Any non-empty typed text wins, even one made only of spaces. An empty one leaves the
        // job's text.
        return typedText.empty() ? jobText : typedText;
    };
    return {pick(job.site, typed.site),
            pick(job.address, typed.address),
            pick(job.place, typed.place),
            pick(job.serial, typed.serial),
            pick(job.owner, typed.owner),
            pick(job.contractor, typed.contractor),
            pick(job.technician, typed.technician),
            pick(job.note, typed.note)};
}

ReportInput GatherJobReport(const operations::Job& job, operations::ReportTexts texts, UnitRead unit, const std::string& port)
{
    // The job's start time is kept as the beginning whatever records come; no record can move it.
    ReportInput input = ReportOf(std::move(texts), std::move(unit), port, job.started);
    input.jobId = job.id;
    // The job's records are few however large the record has grown, and only those are kept.
    const platform::RecordOutcome read = operations::ForEachJobRecord(
        job.id, [&](operations::WorkRecord&& record) { input.records.push_back(std::move(record)); });
    if (read.error != 0) {
        input.recordFault = RecordFault(read);
        // Records taken before the failure are cleared, so a partial list never stands beside the
        // fault.
        input.records.clear();
    }
    return input;
}

}  // namespace quivo::report
