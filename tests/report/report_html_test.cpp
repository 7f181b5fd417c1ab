// The commissioning report's page: what it shows of a job, that nothing typed becomes
// markup, and that it stands alone and prints on A4.
#include <gtest/gtest.h>

#include "protocol/history_reply.h"
#include "report/report_gathering.h"
#include "report/report_html.h"
#include "settings/parameter_table.h"
#include "tests/report/demo_values.h"
#include "tests/report/normal_job.h"

namespace quivo::report {
namespace {

using test::JobRecord;
using test::kDemoValues;
using test::NormalJob;
using test::OutputTestRecord;
using test::With;
using test::WriteRecord;

bool Has(const std::string& html, std::string_view text)
{
    return html.find(text) != std::string::npos;
}

TEST(ReportHtml, ShowsEveryPartOfANormalJob)
{
    const std::string html = CommissioningReportHtml(NormalJob());
    for (const char* shown : {
             "<h1>設定報告書</h1>",
             // The job's details as typed, each under its own heading.
             "<th>現場</th><td>中央ビル</td><th>住所</th><td>東京都千代田区丸の内1-1-1</td>",
             "<th>設置場所</th><td>B1 機械室 防災盤</td><th>装置の製造番号</th><td>TX-2026-00123</td>",
             "<th>所有者</th><td>中央ビル管理株式会社</td><th>施工会社</th><td>山田電設株式会社</td>",
             "<th>担当者</th><td>山田 太郎</td>",
             "盤内の既設装置を交換。",
             // Its dates in the Japanese form; the tool, with its build in small print.
             "<th>作業日時</th><td>2026年12月17日 13時40分 ～ 14時03分</td>",
             "<th>作成日時</th><td>2026年12月17日 14時03分</td>",
             "<td>Quivo 1.0 <small>ビルド 1.0+git.83bd5c0</small></td>",
             "FT232R USB UART (USB 0403:6001) シリアル番号 A10K5XYZ",
             // What the write changed, before → after in the dialog's words, and its check.
             "<tr><td>A警報リレー A警報震度 <span class=\"values\">ASI=55</span></td><td>5.0</td><td>5.5</td></tr>",
             "<tr><td>B警報リレー B警報震度 <span class=\"values\">BSI=60</span></td><td>5.5</td><td>6.0</td></tr>",
             "<tr><td>ブザー 設定時間 <span class=\"values\">BZT=3840</span></td><td>20秒</td><td>30秒</td></tr>",
             "書き込み: 2026年12月17日 13時45分、書き込み後の確認: 書き込んだ値と一致しました",
             // The unit's settings in words and the check's result.
             "震度5.5以上が3秒継続したらON / 設定時間 12秒500ミリ秒が経過したらOFF",
             "書き込み前の確認で、すべての条件を満たしています",
             // Each output's test.
             "<th>A警報リレー</th><td>2026年12月17日 13時50分</td><td>2026年12月17日 13時50分</td><td>正常</td>",
             "<th>ブザー</th><td>2026年12月17日 13時53分</td><td>2026年12月17日 13時53分</td><td>正常</td>",
             // The maximum and the events laid across, each with its class.
             "<th>計測最大震度</th><td>5.8</td><th>震度階級</th><td>6弱</td>",
             "<tr><th>最大震度</th><td>5.8</td><td>5.2</td><td>5.6</td><td>5.0</td></tr>",
             "<tr><th>震度階級</th><td>6弱</td><td>5強</td><td>6弱</td><td>5強</td></tr>",
             "<tr><th>動作したリレー</th><td>A, B, C</td><td>A, C</td><td>A, B, C</td><td>A, C</td></tr>",
             "<th>署名</th>",
         })
        EXPECT_TRUE(Has(html, shown)) << shown;
    // The values the write left alone are no change.
    EXPECT_FALSE(Has(html, "<span class=\"values\">CSI="));
}

// What the job's writes came to, each case a job's records and the read for the report.
TEST(ReportHtml, TheChangesAreWhatTheJobsWritesDid)
{
    const settings::SettingsValues design = test::DesignValues();
    struct Case {
        const char* name;
        std::vector<operations::WorkRecord> writes;
        settings::SettingsValues read;
        std::vector<std::string> shown;
    };
    operations::WorkRecord unverified = WriteRecord("2026-12-17T13:45:30+09:00", kDemoValues, design);
    unverified.verified.reset();
    operations::WorkRecord mismatched = WriteRecord("2026-12-17T13:45:30+09:00", kDemoValues, design);
    mismatched.verified = false;
    operations::WorkRecord unknownBefore = WriteRecord("2026-12-17T13:45:30+09:00", kDemoValues, design);
    unknownBefore.before.reset();
    const std::vector<Case> cases = {
        {"no write", {}, kDemoValues, {"<p>この作業では設定を書き込んでいません</p>"}},
        {"the values the unit held",
         {WriteRecord("2026-12-17T13:45:30+09:00", kDemoValues, kDemoValues)},
         kDemoValues,
         {"<p>書き込んだ値は、書き込み前の値と同じです</p>"}},
        {"two writes: from before the first to the last",
         {WriteRecord("2026-12-17T13:45:30+09:00", kDemoValues, With(kDemoValues, settings::key::ASI, 70)),
          WriteRecord("2026-12-17T13:47:00+09:00", With(kDemoValues, settings::key::ASI, 70), design)},
         design,
         {"ASI=55</span></td><td>5.0</td><td>5.5</td>", "書き込み: 2026年12月17日 13時47分"}},
        {"no check after the write", {unverified}, design, {"書き込み後の確認: 行っていません"}},
        {"the check found other values",
         {mismatched},
         design,
         {"<p class=\"failed\">書き込み: 2026年12月17日 13時45分、書き込み後の確認: "
          "書き込んだ値と一致しませんでした</p>"}},
        {"the values before unknown",
         {unknownBefore},
         design,
         {"書き込み前の装置の値が記録されていないため、変更前と比べられません"}},
        {"the report's read differs from what was written",
         {WriteRecord("2026-12-17T13:45:30+09:00", kDemoValues, design)},
         With(design, settings::key::BZT, 2560),
         {"<p class=\"failed\">報告書のための読み込みで、装置の値が書き込んだ値と異なります: BZT</p>"}},
        {"a write that failed after the one that went through",
         {WriteRecord("2026-12-17T13:45:30+09:00", kDemoValues, design),
          WriteRecord("2026-12-17T13:58:00+09:00", design, kDemoValues, false,
                      "通信中にエラーが発生しました。\n押して")},
         design,
         {"ASI=55</span></td><td>5.0</td><td>5.5</td>",
          "<p class=\"failed\">2026年12月17日 13時58分 の書き込みは完了していません: "
          "通信中にエラーが発生しました。</p>"}},
        {"only a failed write",
         {WriteRecord("2026-12-17T13:58:00+09:00", kDemoValues, design, false, "")},
         kDemoValues,
         {"の書き込みは完了していません: 不明"}},
    };
    for (const Case& c : cases) {
        ReportInput input = NormalJob();
        input.records = c.writes;
        input.unit.values = c.read;
        const std::string html = CommissioningReportHtml(input);
        for (const std::string& part : c.shown)
            EXPECT_TRUE(Has(html, part)) << c.name << ": " << part;
    }
}

TEST(ReportHtml, EachOutputsTestSaysWhatItCameTo)
{
    ReportInput input = NormalJob();
    input.records = {
        OutputTestRecord("2026-12-17T13:50:05+09:00", "A", "on", true,
                         "動作試験を開始しました (ONのままです)。止めるには quivo-cli test a off を実行してください"),
        OutputTestRecord("2026-12-17T13:51:00+09:00", "A", "off"),
        OutputTestRecord("2026-12-17T13:52:00+09:00", "B", "on"),
        OutputTestRecord("2026-12-17T13:53:00+09:00", "buzzer", "on", false,
                         "通信中にエラーが発生しました。\n「quivo-cli pc-exit」を実行してください。"),
    };
    const std::string html = CommissioningReportHtml(input);
    for (const char* row : {
             "<th>A警報リレー</th><td>2026年12月17日 13時50分</td><td>2026年12月17日 13時51分</td><td>正常</td>",
             // Switched on and never seen switched off: the output may still be on.
             "<th>B警報リレー</th><td>2026年12月17日 13時52分</td><td>—</td>"
             "<td class=\"unconfirmed\">OFFを確認していません</td>",
             "<th>C解除リレー</th><td>—</td><td>—</td><td class=\"notdone\">未実施</td>",
             // The failure as its first line says it; the advice after it is no result.
             "<th>ブザー</th><td>—</td><td>—</td><td class=\"failed\">失敗: 通信中にエラーが発生しました。</td>",
         })
        EXPECT_TRUE(Has(html, row)) << row;
    EXPECT_FALSE(Has(html, "quivo-cli"));
}

TEST(ReportHtml, ABrokenRuleShowsTheDialogsWarningAndMarksItsValues)
{
    ReportInput input = NormalJob();
    input.unit.values = With(input.unit.values, settings::key::CSI, 52);
    input.records.push_back(WriteRecord("2026-12-17T13:46:00+09:00", test::DesignValues(), input.unit.values));
    const std::string html = CommissioningReportHtml(input);
    for (const char* shown : {
             "<td class=\"failed\">書き込み前の確認で警告があります: "
             "[A警報リレー]A警報震度はC解除震度より0.5以上大きくして下さい</td>",
             "<th class=\"broken\">A警報リレー</th>",
             "<b class=\"broken\">ASI=55</b>",
             "<th class=\"broken\">C解除リレー</th>",
             "<b class=\"broken\">CSI=52</b>",
             // The change that broke it, marked where the write's changes are listed.
             "C解除リレー C解除震度 <span class=\"values\"><b class=\"broken\">CSI=52</b></span>",
         })
        EXPECT_TRUE(Has(html, shown)) << shown;
    EXPECT_FALSE(Has(html, "すべての条件を満たしています"));
    EXPECT_FALSE(Has(html, "<th class=\"broken\">B警報リレー</th>"));
}

TEST(ReportHtml, UnusedGroupsAndUnshowableValuesAreSaidSo)
{
    ReportInput input = NormalJob();
    input.unit.values = With(With(kDemoValues, settings::key::BZC, 0), settings::key::ASI, 80);
    const std::string html = CommissioningReportHtml(input);
    EXPECT_TRUE(Has(html, "<th>ブザー</th><td><span class=\"unused\">使用しない</span></td>"));
    EXPECT_TRUE(Has(html, "A警報リレー A警報震度: 装置の値 80 はダイアログで表示できない値です"));
}

TEST(ReportHtml, NoHistoryIsSaidSo)
{
    ReportInput input = NormalJob();
    input.unit.history.clear();
    input.unit.maximum = "--";
    const std::string html = CommissioningReportHtml(input);
    EXPECT_TRUE(Has(html, "履歴はありません"));
    EXPECT_TRUE(Has(html, "<td>--</td><th>震度階級</th><td>—</td>"));
    EXPECT_FALSE(Has(html, "class=\"history\""));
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
        {"45\r\n45,5\r\n38>",
         {"<tr><th>震度階級</th><td>5弱</td><td>4</td></tr>",
          "<tr><th>動作したリレー</th><td>A, C</td><td class=\"unshowable\">不明</td></tr>"}},
    };
    for (const auto& [reply, shown] : cases) {
        SCOPED_TRACE(reply);
        protocol::HistoryReport history;
        protocol::ParseHistoryReply(reply, history);
        ReportInput input = NormalJob();
        input.unit = UnitReadOf(kDemoValues, history);
        const std::string html = CommissioningReportHtml(input);
        for (const std::string& part : shown)
            EXPECT_TRUE(Has(html, part)) << part;
        EXPECT_FALSE(Has(html, "<td>7</td>"));
        EXPECT_EQ(Has(html, "履歴はありません"), reply[0] == '-');
    }
}

TEST(ReportHtml, AWorkRecordThatCannotBeReadIsSaidInsteadOfWhatItWouldTell)
{
    ReportInput input = NormalJob();
    input.records.clear();
    input.recordFault =
        "作業記録 /home/u/.local/state/quivo/work-record.jsonl を読み込めませんでした: Permission denied";
    const std::string html = CommissioningReportHtml(input);
    // Instead of the changes and instead of the tests: no test reads 未実施 that may have been made.
    EXPECT_TRUE(Has(html, "<h2>変更した設定</h2>\n<p class=\"failed\">" + input.recordFault));
    EXPECT_TRUE(Has(html, "<h2>動作試験</h2>\n<p class=\"failed\">" + input.recordFault));
    EXPECT_FALSE(Has(html, "未実施"));
    EXPECT_FALSE(Has(html, "この作業では設定を書き込んでいません"));
}

TEST(ReportHtml, EveryTextFromOutsideIsEscaped)
{
    const std::string hostile = "<script>alert('x')</script> & \"<img src=x>\"";
    const std::string escaped = "&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; &quot;&lt;img src=x&gt;&quot;";
    ReportInput input = NormalJob();
    input.jobId = hostile;
    input.job = {hostile, hostile, hostile, hostile, hostile, hostile, hostile, hostile};
    input.port = {hostile, hostile, hostile, hostile, hostile};
    input.version = hostile;
    input.unit.maximum = hostile;
    input.unit.history = {{hostile, hostile, hostile}};
    input.records = {OutputTestRecord(hostile, "A", "on", false, hostile),
                     WriteRecord(hostile, kDemoValues, kDemoValues, false, hostile)};
    input.since = hostile;
    input.made = hostile;
    std::string html = CommissioningReportHtml(input);
    input.recordFault = hostile;
    html += CommissioningReportHtml(input);
    EXPECT_FALSE(Has(html, "<script")) << html;
    EXPECT_FALSE(Has(html, "<img"));
    EXPECT_FALSE(Has(html, "'x'"));
    std::size_t count = 0;
    for (std::size_t at = html.find(escaped); at != std::string::npos; at = html.find(escaped, at + 1))
        ++count;
    // Each page: the title, the job's number and its eight details, the period's two ends, the
    // time made, the port, the three adapter fields (one cell), the version twice, the
    // maximum, three history cells, the failed test's message, the failed write's time and
    // message; the second page's record fault twice in place of the test and the write.
    EXPECT_GE(count, 2 * 22u);
}

TEST(ReportHtml, StandsAloneAndPrintsOnA4)
{
    const std::string html = CommissioningReportHtml(NormalJob());
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>"));
    for (const char* part : {"<meta charset=\"utf-8\">", "@page { size: A4;", "table, .keep { break-inside: avoid; }",
                             "break-after: avoid", "<div class=\"keep\">\n<section>\n<h2>計測最大震度と履歴</h2>"})
        EXPECT_TRUE(Has(html, part)) << part;
    for (const char* outside : {"<script", "http:", "https:", "src=", "<link", "@import", "url("})
        EXPECT_FALSE(Has(html, outside)) << outside;
}

}  // namespace
}  // namespace quivo::report
