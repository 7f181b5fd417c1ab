// A normal commissioning job as the report is given it: the details typed, the unit read,
// written with three values changed and checked, each of the four outputs switched on and
// off, and the read made for the report.
#pragma once

#include <string>
#include <vector>

#include "report/report_input.h"
#include "settings/parameter_table.h"
#include "tests/report/demo_values.h"

namespace quivo::report::test {

inline operations::WorkRecord JobRecord(std::string time, std::string operation, bool ok = true)
{
    operations::WorkRecord record;
    record.time = std::move(time);
    record.program = "quivo";
    record.port.name = "/dev/ttyUSB0";
    record.operation = std::move(operation);
    record.ok = ok;
    return record;
}

inline operations::WorkRecord OutputTestRecord(std::string time, std::string relay, std::string state, bool ok = true,
                                               std::string message = {})
{
    operations::WorkRecord record = JobRecord(std::move(time), "test", ok);
    record.relay = std::move(relay);
    record.state = std::move(state);
    record.message = std::move(message);
    return record;
}

/// The demo unit's values as the design wants them: A at 5.5, B at 6.0, the buzzer for 30 s.
inline settings::SettingsValues DesignValues()
{
    return With(With(With(kDemoValues, settings::key::ASI, 55), settings::key::BSI, 60), settings::key::BZT, 3840);
}

inline operations::WorkRecord WriteRecord(std::string time, settings::SettingsValues before,
                                          settings::SettingsValues sent, bool ok = true, std::string message = {})
{
    operations::WorkRecord record = JobRecord(std::move(time), "write", ok);
    record.before = before;
    record.sent = sent;
    record.message = std::move(message);
    if (ok)
        record.verified = true;
    return record;
}

inline ReportInput NormalJob()
{
    ReportInput input;
    input.job = {"中央ビル",      "東京都千代田区丸の内1-1-1", "B1 機械室 防災盤",
                 "TX-2026-00123", "中央ビル管理株式会社",      "山田電設株式会社",
                 "山田 太郎",     "盤内の既設装置を交換。"};
    operations::WorkRecord read = JobRecord("2026-12-17T13:40:12+09:00", "read");
    read.values = kDemoValues;
    input.records = {read, WriteRecord("2026-12-17T13:45:30+09:00", kDemoValues, DesignValues())};
    int minute = 50;
    for (const char* relay : {"A", "B", "C", "buzzer"}) {
        const std::string at = "2026-12-17T13:" + std::to_string(minute) + ":";
        input.records.push_back(OutputTestRecord(at + "05+09:00", relay, "on"));
        input.records.push_back(OutputTestRecord(at + "40+09:00", relay, "off"));
        ++minute;
    }
    input.since = "2026-12-17T13:40:12+09:00";
    input.unit.values = DesignValues();
    input.unit.maximum = "5.8";
    input.unit.history = {{"1", "5.8", "A, B, C"}, {"2", "5.2", "A, C"}, {"3", "5.6", "A, B, C"}, {"4", "5.0", "A, C"}};
    input.made = "2026-12-17T14:03:27+09:00";
    input.version = "1.0+git.83bd5c0";
    input.port = {"/dev/ttyUSB0", "FT232R USB UART", "0403", "6001", "A10K5XYZ"};
    return input;
}

/// A job as long as a report gets: every detail typed at length, nine events, a rule broken,
/// a failed write after the one that went through, a failed test.
inline ReportInput LongJob()
{
    ReportInput input = NormalJob();
    const std::string longText =
        "東京都千代田区丸の内一丁目一番一号 中央ビル本館 地下一階 機械室 防災盤内 (旧盤から移設)";
    input.job = {longText, longText, longText, longText,
                 longText, longText, longText, longText + "\n" + longText + "\n" + longText};
    input.unit.values = With(input.unit.values, settings::key::CSI, 52);
    input.records.push_back(WriteRecord("2026-12-17T13:58:00+09:00", DesignValues(), kDemoValues, false,
                                        "通信中にエラーが発生しました。\n「PCモード解除」ボタンを押してください。"));
    input.records.push_back(OutputTestRecord("2026-12-17T13:59:00+09:00", "A", "on", false, "通信エラー"));
    input.unit.history.clear();
    for (int k = 1; k <= 9; ++k)
        input.unit.history.push_back({std::to_string(k), "6." + std::to_string(k % 10), "A, B, C"});
    return input;
}

}  // namespace quivo::report::test
