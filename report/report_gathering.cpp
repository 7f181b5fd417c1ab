// Gathering what a commissioning report shows.
#include "report/report_gathering.h"

#include "operations/record_time.h"
#include "operations/work_recorder.h"
#include "panel/headless_panel.h"
#include "panel/history_display.h"
#include "quivo_version.h"
#include "report/report_time.h"

namespace quivo::report {

UnitRead UnitReadOf(const settings::SettingsValues& values, const protocol::HistoryReport& history)
{
    panel::HeadlessPanel display;
    panel::ShowHistoryReport(display, history);
    panel::ShownHistory shown = panel::ShownHistoryOf(display);
    return {values, std::move(shown.maximum), std::move(shown.rows)};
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
    const operations::WorkRecords records = operations::ReadWorkRecords();
    if (records.outcome.error != 0)
        input.recordFault = "作業記録" + (records.outcome.path.empty() ? "" : " " + records.outcome.path) +
                            " を読み込めませんでした: " + records.outcome.text;
    else if (const std::optional<std::int64_t> from = SecondsOfTime(since))
        input.tests = TestsSince(records.records, port, *from);
    return input;
}

}  // namespace quivo::report
