// quivo-cli report: the page of a read made for it, with the texts given and the job's tests.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "cli/exit_codes.h"
#include "tests/cli/cli_commands_fixture.h"

namespace quivo::cli {
namespace {

std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool Has(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

TEST_F(CliCommands, ReportWritesThePageOfAReadWithTheTextsGivenAndTheJobsTests)
{
    unit_.SetParameter("APR", 2);  // A goes off after its set time, which the words then name
    ASSERT_EQ(Run({"test", "a", "on", "--yes"}), kExitDone) << status_.str();
    ASSERT_EQ(Run({"report", "-o", "report.html", "--site", "<b>中央ビル</b>", "--place", "B1", "--technician", "山田",
                   "--note", "a & b"}),
              kExitDone)
        << status_.str();
    EXPECT_EQ(out_.str(), "");
    EXPECT_TRUE(Has(status_.str(), "report.html に設定報告書を書き込みました")) << status_.str();
    const std::string html = FileText("report.html");
    for (const char* shown :
         {"<h1>設定報告書</h1>", "&lt;b&gt;中央ビル&lt;/b&gt;", "a &amp; b", "山田",
          // ART as the unit holds it, and the maximum and its event (relays A and C)
          "設定時間 60秒200ミリ秒が経過したらOFF", "<td>4.5</td><th>震度階級</th><td>5弱</td>",
          "<td>1</td><td>4.5</td><td>5弱</td><td>A, C</td>", "<td>A警報リレー</td><td>実行 (ON)</td>"})
        EXPECT_TRUE(Has(html, shown)) << shown;
    EXPECT_FALSE(Has(html, "<b>"));
}

// Two units commissioned one after the other through one adapter on one day.
TEST_F(CliCommands, EachUnitsReportHoldsItsOwnTestsOnly)
{
    std::ofstream("second.csv", std::ios::binary) << test::StartFile();
    ASSERT_EQ(Run({"read"}), kExitDone) << status_.str();
    ASSERT_EQ(Run({"test", "a", "on", "--yes"}), kExitDone) << status_.str();
    ASSERT_EQ(Run({"test", "a", "off"}), kExitDone) << status_.str();
    ASSERT_EQ(Run({"report", "-o", "first.html"}), kExitDone) << status_.str();
    ASSERT_EQ(Run({"write", "second.csv", "--no-backup"}), kExitDone) << status_.str();
    ASSERT_EQ(Run({"test", "b", "on", "--yes"}), kExitDone) << status_.str();
    ASSERT_EQ(Run({"report", "-o", "second.html"}), kExitDone) << status_.str();

    const std::string first = FileText("first.html");
    EXPECT_TRUE(Has(first, "<td>A警報リレー</td><td>実行 (ON)</td><td>正常</td>")) << first;
    EXPECT_TRUE(Has(first, "<td>A警報リレー</td><td>停止 (OFF)</td><td>正常</td>"));
    EXPECT_FALSE(Has(first, "B警報リレー</td>"));
    const std::string second = FileText("second.html");
    EXPECT_TRUE(
        Has(second, "<td>B警報リレー</td><td>実行 (ON)</td><td class=\"unconfirmed\">OFFを確認していません</td>"))
        << second;
    EXPECT_FALSE(Has(second, "A警報リレー</td>"));
    // The command's own hint of how to switch the output off is no result.
    EXPECT_FALSE(Has(second, "quivo-cli test"));
}

// --since takes a date as log --date does: the job then begins at the start of that local day.
TEST_F(CliCommands, ReportSinceADateHoldsTheTestsFromThatDaysStart)
{
    ASSERT_EQ(Run({"test", "a", "on", "--yes"}), kExitDone) << status_.str();
    ASSERT_EQ(Run({"report", "-o", "past.html", "--since", "2000-01-01"}), kExitDone) << status_.str();
    ASSERT_EQ(Run({"report", "-o", "future.html", "--since", "2999-12-31"}), kExitDone) << status_.str();
    const std::string past = FileText("past.html");
    EXPECT_TRUE(Has(past, "<td>A警報リレー</td><td>実行 (ON)</td>")) << past;
    EXPECT_TRUE(Has(past, "<p>2000-01-01T00:00:00 以降")) << past;
    EXPECT_FALSE(Has(FileText("future.html"), "A警報リレー</td>"));
}

TEST_F(CliCommands, ReportOfAUnitValueTheDialogCannotShowSaysItAndExitsAsRead)
{
    unit_.SetParameter("ASI", 5);
    EXPECT_EQ(Run({"report", "-o", "report.html"}), kExitUnshowable) << status_.str();
    EXPECT_TRUE(Has(FileText("report.html"), "装置の値 5 はダイアログで表示できない値です"));
}

// What the unit sends and the dialog cannot show of the maximum and the history is named as
// a value the dialog cannot show is (status 7), and the report marks it and rates none of it:
// the unit's -1 is shown 25.5 by the dialog, which is no 震度階級 7.
TEST_F(CliCommands, HistoryValuesTheDialogCannotShowAreNamedAndNotRated)
{
    struct Case {
        const char* name;
        const char* reply;
        int exit;
        std::vector<std::string> said;   // on standard error, and in the report
        std::vector<std::string> shown;  // in the report
        std::vector<std::string> notShown;
    };
    const std::string empty = "255,0\r\n255,0\r\n255,0\r\n255,0\r\n255,0\r\n255,0\r\n255,0\r\n";
    const Case cases[] = {
        {"good",
         "",
         kExitDone,
         {},
         {"<td>4.5</td><th>震度階級</th><td>5弱</td>", "<td>A, C</td>"},
         {"class=\"unshowable\""}},
        {"maximum -1",
         "-1\r\n45,5\r\n255,0\r\n",
         kExitUnshowable,
         {"計測最大震度 255: ダイアログでは表示できない値です"},
         {"<td class=\"unshowable\">25.5</td><th>震度階級</th><td>—</td>"},
         {"<td>7</td>"}},
        {"one of nine entries",
         "45\r\n45,5\r\n>",
         kExitUnshowable,
         {"履歴: 応答にあったのは 9 件中 1 件だけです"},
         {"<td>1</td><td>4.5</td><td>5弱</td><td>A, C</td>"},
         {}},
        {"nothing readable",
         "E>",
         kExitUnshowable,
         {"計測最大震度と履歴: 応答に数値がありません"},
         {},
         {"履歴はありません"}},
        {"an intensity without its relays",
         "45\r\n45,5\r\n38>",
         kExitUnshowable,
         {"履歴 2 (最大震度 3.8): 動作履歴が応答にありません"},
         {"<td>2</td><td>3.8</td><td>4</td><td class=\"unshowable\">不明</td>"},
         {"<td>なし</td>"}},
        {"an event after an empty entry",
         "45\r\n45,5\r\n255,0\r\n60,1\r\n",
         kExitUnshowable,
         {"履歴 3 (最大震度 6.0, 動作履歴 A): ダイアログでは表示されない履歴です"},
         {},
         {"<td>6強</td>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string reply = c.reply;
        if (!reply.empty() && reply.back() != '>')
            reply += empty + ">";
        unit_.ClearFaults();
        if (!reply.empty())
            unit_.SetReply("HIST", reply);
        EXPECT_EQ(Run({"report", "-o", "report.html"}), c.exit) << status_.str();
        EXPECT_EQ(Has(status_.str(), "警告:"), !c.said.empty()) << status_.str();
        const std::string html = FileText("report.html");
        for (const std::string& line : c.said) {
            EXPECT_TRUE(Has(status_.str(), "警告: 装置の " + line)) << status_.str();
            EXPECT_TRUE(Has(html, "<p class=\"unshowable\">装置の " + line)) << line;
        }
        for (const std::string& part : c.shown)
            EXPECT_TRUE(Has(html, part)) << part;
        for (const std::string& part : c.notShown)
            EXPECT_FALSE(Has(html, part)) << part;
    }
}

TEST_F(CliCommands, ReportOfAFailedReadWritesNothing)
{
    unit_.SetFault("ETX", sim::Fault::RefuseAlarm);
    EXPECT_EQ(Run({"report", "-o", "report.html"}), kExitPcMode) << status_.str();
    EXPECT_FALSE(std::filesystem::exists("report.html"));
}

TEST(CliReportOptions, TheCommandLineIsCheckedBeforeAnythingIsRead)
{
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"report"}, "report には -o FILE.html で書き込むファイルを指定してください"},
        {{"report", "-o", "r.html", "--since", "yesterday"}, "--since には日付を YYYY-MM-DD で、または日時を"},
        {{"report", "-o", "r.html", "--since", "2026-02-30"}, "--since には実在する日付を指定してください: 2026-02-30"},
        {{"read", "--site", "A"}, "--site は read には使えません"},
        {{"report", "-o", "r.html", "--note"}, "--note には値が必要です"},
    };
    for (const auto& [argv, message] : cases) {
        std::string error;
        EXPECT_FALSE(ParseCliOptions(argv, error)) << argv.back();
        EXPECT_TRUE(Has(error, message)) << error;
    }
    std::string error;
    const auto options = ParseCliOptions(
        {"report", "-o", "r.html", "--since", "2026-12-15T09:00+09:00", "--site", "S", "--technician", "T"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->since, "2026-12-15T09:00+09:00");
    EXPECT_EQ(options->site, "S");
    EXPECT_EQ(options->technician, "T");
}

}  // namespace
}  // namespace quivo::cli
