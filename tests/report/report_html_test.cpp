// The commissioning report's page: what it shows, that nothing typed becomes markup, and
// that it stands alone.
#include <gtest/gtest.h>

#include "protocol/history_reply.h"
#include "report/report_gathering.h"
#include "report/report_html.h"
#include "settings/parameter_table.h"
#include "tests/report/demo_values.h"

namespace quivo::report {
namespace {

using test::kDemoValues;
using test::With;

operations::WorkRecord TestRecord(std::string relay, std::string state, bool ok, std::string message)
{
    operations::WorkRecord record;
    record.time = "2026-12-15T10:05:00+09:00";
    record.operation = "test";
    record.port.name = "/dev/ttyUSB0";
    record.relay = std::move(relay);
    record.state = std::move(state);
    record.ok = ok;
    record.message = std::move(message);
    return record;
}

ReportInput DemoInput()
{
    ReportInput input;
    input.typed = {"中央ビル", "B1 機械室", "山田 太郎", "盤内に設置"};
    input.unit.values = kDemoValues;
    input.unit.maximum = "5.8";
    input.unit.history = {{"1", "5.8", "A, B, C"}, {"2", "5.2", "A, C"}, {"3", "0.3", ""}};
    input.tests = {TestRecord("A", "on", true, ""), TestRecord("A", "off", true, ""),
                   TestRecord("buzzer", "off", false, "通信エラー")};
    input.testsSince = "2026-12-15T00:00:00+09:00";
    input.made = "2026-12-15T10:30:00+09:00";
    input.version = "1.0";
    input.port = {"/dev/ttyUSB0", "FT232R USB UART", "0403", "6001", "A10K5XYZ"};
    return input;
}

bool Has(const std::string& html, std::string_view text)
{
    return html.find(text) != std::string::npos;
}

TEST(ReportHtml, ShowsEverySectionOfTheJob)
{
    const std::string html = CommissioningReportHtml(DemoInput());
    for (const char* shown :
         {"<h1>設定報告書</h1>", "中央ビル", "B1 機械室", "山田 太郎", "盤内に設置", "2026-12-15 10:30:00 (+09:00)",
          "Quivo 1.0", "/dev/ttyUSB0", "FT232R USB UART (USB 0403:6001) シリアル番号 A10K5XYZ",
          "震度5.0以上が3秒継続したらON / 設定時間 12秒500ミリ秒が経過したらOFF",
          "書き込み前の確認で、すべての条件を満たしています",
          // The maximum and each event with its class and relays; an event without relays.
          "<td>5.8</td><th>震度階級</th><td>6弱</td>", "<td>2</td><td>5.2</td><td>5強</td><td>A, C</td>",
          "<td>3</td><td>0.3</td><td>0</td><td>なし</td>",
          // Each test with its time, relay, state and outcome.
          "<td>2026-12-15 10:05:00 (+09:00)</td><td>A警報リレー</td><td>実行 (ON)</td><td>正常</td>",
          "<td>ブザー</td><td>停止 (OFF)</td><td class=\"failed\">失敗: 通信エラー</td>", "署名"})
        EXPECT_TRUE(Has(html, shown)) << shown;
}

TEST(ReportHtml, UnusedGroupsAndUnshowableValuesAreSaidSo)
{
    ReportInput input = DemoInput();
    input.unit.values = With(With(kDemoValues, *settings::ParameterIndex("BZC"), 0), 0, 80);
    const std::string html = CommissioningReportHtml(input);
    EXPECT_TRUE(Has(html, "<th>ブザー</th><td><span class=\"unused\">使用しない</span></td>"));
    EXPECT_TRUE(Has(html, "A警報リレー A警報震度: 装置の値 80 はダイアログで表示できない値です"));
}

TEST(ReportHtml, ABrokenRuleShowsTheDialogsWarning)
{
    ReportInput input = DemoInput();
    input.unit.values = With(kDemoValues, *settings::ParameterIndex("CSI"), 48);
    const std::string html = CommissioningReportHtml(input);
    EXPECT_TRUE(
        Has(html, "書き込み前の確認で警告があります: [A警報リレー]A警報震度はC解除震度より0.5以上大きくして下さい"));
    EXPECT_FALSE(Has(html, "すべての条件を満たしています"));
}

TEST(ReportHtml, TheResultOfATestIsWhatItCameTo)
{
    ReportInput input = DemoInput();
    input.tests = {
        TestRecord("A", "on", true,
                   "動作試験を開始しました (ONのままです)。止めるには quivo-cli test a off を実行してください"),
        TestRecord("B", "on", true, ""),
        TestRecord("A", "off", true, "A警報リレーの動作試験を停止しました"),
        TestRecord("C", "on", false, "通信中にエラーが発生しました。\n「quivo-cli pc-exit」を実行してください。"),
    };
    const std::string html = CommissioningReportHtml(input);
    for (const char* row : {
             "<td>A警報リレー</td><td>実行 (ON)</td><td>正常</td>",
             // Switched on and never seen switched off: the output may still be on.
             "<td>B警報リレー</td><td>実行 (ON)</td><td class=\"unconfirmed\">OFFを確認していません</td>",
             "<td>A警報リレー</td><td>停止 (OFF)</td><td>正常</td>",
             // The failure as its first line says it; the advice after it is no result.
             "<td>C解除リレー</td><td>実行 (ON)</td><td class=\"failed\">失敗: 通信中にエラーが発生しました。</td>",
         })
        EXPECT_TRUE(Has(html, row)) << row;
    EXPECT_FALSE(Has(html, "quivo-cli"));
}

TEST(ReportHtml, NoRecordedTestsAndNoHistoryAreSaidSo)
{
    ReportInput input = DemoInput();
    input.tests.clear();
    input.unit.history.clear();
    input.unit.maximum = "--";
    const std::string html = CommissioningReportHtml(input);
    EXPECT_TRUE(Has(html, "記録された試験はありません"));
    EXPECT_TRUE(Has(html, "履歴はありません"));
    EXPECT_TRUE(Has(html, "<td>--</td><th>震度階級</th><td>—</td>"));
}

// The dialogs' report, from the history as the unit sent it: the unit's -1 is shown 25.5
// by the box and is no 震度階級 7; a reply of the maximum alone is no empty history.
TEST(ReportHtml, TheDialogsReportMarksWhatTheHistoryDoesNotShowAndRatesItNot)
{
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"-1\r\n255,0\r\n255,0\r\n255,0\r\n255,0\r\n255,0\r\n255,0\r\n255,0\r\n255,0\r\n255,0\r\n>",
         {"<td class=\"unshowable\">25.5</td><th>震度階級</th><td>—</td>", "<p>履歴はありません</p>",
          "<p class=\"unshowable\">装置の 計測最大震度 255: ダイアログでは表示できない値です"}},
        {"52\r\n>",
         {"<td>5.2</td><th>震度階級</th><td>5強</td>",
          "<p class=\"unshowable\">装置の 履歴: 応答にあったのは 9 件中 0 件だけです"}},
    };
    for (const auto& [reply, shown] : cases) {
        SCOPED_TRACE(reply);
        protocol::HistoryReport history;
        protocol::ParseHistoryReply(reply, history);
        ReportInput input = DemoInput();
        input.unit = UnitReadOf(kDemoValues, history);
        const std::string html = CommissioningReportHtml(input);
        for (const std::string& part : shown)
            EXPECT_TRUE(Has(html, part)) << part;
        EXPECT_FALSE(Has(html, "<td>7</td>"));
        EXPECT_EQ(Has(html, "履歴はありません"), reply[0] == '-');
    }
}

TEST(ReportHtml, AWorkRecordThatCannotBeReadIsSaidInsteadOfTheTests)
{
    ReportInput input = DemoInput();
    input.tests.clear();
    input.recordFault =
        "作業記録 /home/u/.local/state/quivo/work-record.jsonl を読み込めませんでした: Permission denied";
    const std::string html = CommissioningReportHtml(input);
    EXPECT_TRUE(Has(html, input.recordFault));
    EXPECT_FALSE(Has(html, "記録された試験はありません"));
}

TEST(ReportHtml, EveryTextFromOutsideIsEscaped)
{
    const std::string hostile = "<script>alert('x')</script> & \"<img src=x>\"";
    const std::string escaped = "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;&lt;img src=x&gt;&quot;";
    ReportInput input = DemoInput();
    input.typed = {hostile, hostile, hostile, hostile};
    input.port = {hostile, hostile, hostile, hostile, hostile};
    input.version = hostile;
    input.unit.maximum = hostile;
    input.unit.history = {{hostile, hostile, hostile}};
    input.tests = {TestRecord(hostile, hostile, false, hostile)};
    input.testsSince = hostile;
    input.recordFault = hostile;
    input.made = hostile;
    const std::string html = CommissioningReportHtml(input);
    EXPECT_FALSE(Has(html, "<script")) << html;
    EXPECT_FALSE(Has(html, "<img"));
    EXPECT_FALSE(Has(html, "'x'"));
    std::size_t count = 0;
    for (std::size_t at = html.find(escaped); at != std::string::npos; at = html.find(escaped, at + 1))
        ++count;
    // The title, the four typed texts, the version, port, three adapter fields (one cell),
    // the maximum, three history cells, the test's time, relay, state and message, the period.
    EXPECT_GE(count, 17u);
}

TEST(ReportHtml, StandsAloneWithoutScriptOrNetwork)
{
    const std::string html = CommissioningReportHtml(DemoInput());
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>"));
    EXPECT_TRUE(Has(html, "<meta charset=\"utf-8\">"));
    EXPECT_TRUE(Has(html, "@page { size: A4;"));
    for (const char* outside : {"<script", "http:", "https:", "src=", "<link", "@import", "url("})
        EXPECT_FALSE(Has(html, outside)) << outside;
}

}  // namespace
}  // namespace quivo::report
