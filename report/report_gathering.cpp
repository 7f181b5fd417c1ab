// Gathering what a commissioning report shows.
#include "report/report_gathering.h"

#include "operations/record_time.h"
#include "operations/work_recorder.h"
#include "panel/headless_panel.h"
#include "panel/history_display.h"
#include "panel/history_faults.h"
#include "quivo_version.h"
#include "report/report_time.h"

namespace quivo::report {

UnitRead UnitReadOf(const settings::SettingsValues& values, const protocol::HistoryReport& history)
{
    panel::HeadlessPanel shown;
    panel::ShowHistoryReport(shown, history);
    UnitRead unit{values, shown.Text(panel::ControlId::MaxIntensityBox), shown.Rows(panel::ControlId::HistoryList),
                  panel::HistoryFaults(history)};
    // The box's text ends in a line feed, which is the box's and not the value's.
    if (unit.maximum.ends_with('\n'))
        unit.maximum.pop_back();
    return unit;
}

ReportInput GatherReport(ReportTexts typed, UnitRead unit, const std::string& port, const std::string& since)
{
    ReportInput input;
    input.typed = std::move(typed);
    input.unit = std::move(unit);
    input.testsSince = since;
    input.made = operations::LocalTimeText(std::chrono::system_clock::now());
    input.version = kQuivoVersion;
    input.port = operations::DescribeRecordedPort(port);
    // The records of other ports are never shown: not holding them keeps memory small
    // however large the record has grown.
    const operations::WorkRecords records =
        operations::ReadWorkRecords([&](const operations::WorkRecord& record) { return record.port.name == port; });
    if (records.outcome.error != 0)
        input.recordFault = "作業記録" + (records.outcome.path.empty() ? "" : " " + records.outcome.path) +
                            " を読み込めませんでした: " + records.outcome.text;
    else if (const std::optional<std::int64_t> from = SecondsOfTime(since))
        input.tests = TestsSince(records.records, port, *from);
    return input;
}

}  // namespace quivo::report
