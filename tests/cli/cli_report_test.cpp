// quivo-cli report: the page of a read made for it, with the texts given and the job's tests.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "cli/exit_codes.h"
#include "cli/report_pdf.h"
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
    for (const char* shown : {"<h1>設定報告書</h1>", "&lt;b&gt;中央ビル&lt;/b&gt;", "a &amp; b", "山田",
                              // ART as the unit holds it, and the maximum and its event (relays A and C)
                              "設定時間 60秒200ミリ秒が経過したらOFF", "<td>4.5</td><th>震度階級</th><td>5弱</td>",
                              "<tr><th>最大震度</th><td>4.5</td>", "<tr><th>震度階級</th><td>5弱</td>",
                              "<tr><th>動作したリレー</th><td>A, C</td>",
                              // Switched on and not off: the output may still be on.
                              "<th>A警報リレー</th>", "<td class=\"unconfirmed\">OFFを確認していません</td>"})
        EXPECT_TRUE(Has(html, shown)) << shown;
    EXPECT_FALSE(Has(html, "<b>"));
}

// The job's details the command line gives, each under its heading; and the same report as
// PDF where this quivo-cli makes one, refused before anything is read where it makes none.
TEST_F(CliCommands, ReportTakesTheJobsDetailsAndWritesThePdfWhereItCan)
{
    const std::vector<std::string> details = {"--address", "東京都",   "--serial",     "TX-1",
                                              "--owner",   "オーナー", "--contractor", "施工"};
    std::vector<std::string> argv = {"report", "-o", "report.html", "--pdf", "report.pdf"};
    argv.insert(argv.end(), details.begin(), details.end());
    if (PdfUnavailableReason().empty()) {
        EXPECT_EQ(Run({"report", "-o", "report.html", "--pdf", "report.html"}), kExitRefused);
        EXPECT_TRUE(Has(status_.str(), "--pdf には -o と別のファイルを指定してください")) << status_.str();
    } else {
        // Refused as the command line is read (CliReportOptions): the report is made without.
        argv.erase(argv.begin() + 3, argv.begin() + 5);
    }
    ASSERT_EQ(Run(argv), kExitDone) << status_.str();
    const std::string html = FileText("report.html");
    for (const char* shown : {"<th>住所</th><td>東京都</td>", "<th>装置の製造番号</th><td>TX-1</td>",
                              "<th>所有者</th><td>オーナー</td>", "<th>施工会社</th><td>施工</td>"})
        EXPECT_TRUE(Has(html, shown)) << shown;
    if (PdfUnavailableReason().empty()) {
        EXPECT_TRUE(FileText("report.pdf").starts_with("%PDF-"));
        EXPECT_TRUE(Has(status_.str(), "report.html に設定報告書を書き込みました (PDF: report.pdf)")) << status_.str();
    }
}

// The write's backup read is the record's "before": the report shows what the write changed.
TEST_F(CliCommands, ReportShowsWhatTheJobsWriteChanged)
{
    ASSERT_EQ(Run({"export", "unit.csv"}), kExitDone) << status_.str();
    std::string design = FileText("unit.csv");
    const std::size_t asi = design.find("ASI,");
    ASSERT_NE(asi, std::string::npos);
    design.replace(asi, design.find('\r', asi) - asi, "ASI,60");
    std::ofstream("design.csv", std::ios::binary) << design;
    ASSERT_EQ(Run({"write", "design.csv", "--backup", "backup.csv"}), kExitDone) << status_.str();
    ASSERT_EQ(Run({"report", "-o", "report.html"}), kExitDone) << status_.str();
    const std::string html = FileText("report.html");
    EXPECT_TRUE(Has(html,
                    "<tr><td>A警報リレー A警報震度 <span class=\"values\">ASI=60</span></td><td>4.5</td>"
                    "<td>6.0</td></tr>"))
        << html;
    EXPECT_TRUE(Has(html, "書き込み後の確認: 書き込んだ値と一致しました"));
}

TEST(CliReportOptions, APdfNeedsAFileOfItsOwnAndAQuivoCliThatMakesOne)
{
    std::string error;
    EXPECT_FALSE(ParseCliOptions({"read", "--pdf", "r.pdf"}, error));
    EXPECT_TRUE(Has(error, "--pdf は read には使えません")) << error;
    const auto options = ParseCliOptions({"report", "-o", "r.html", "--pdf", "r.pdf"}, error);
    EXPECT_EQ(options.has_value(), PdfUnavailableReason().empty()) << error;
    if (!options) {
        EXPECT_TRUE(Has(error, "--pdf: この quivo-cli は PDF を作りません")) << error;
    }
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
    EXPECT_TRUE(Has(first, "</td><td>正常</td>")) << first;
    EXPECT_TRUE(Has(first, "<th>B警報リレー</th><td>—</td><td>—</td><td class=\"notdone\">未実施</td>"));
    EXPECT_TRUE(Has(first, "<p>この作業では設定を書き込んでいません</p>"));
    const std::string second = FileText("second.html");
    EXPECT_TRUE(Has(second, "</td><td>—</td><td class=\"unconfirmed\">OFFを確認していません</td>")) << second;
    EXPECT_TRUE(Has(second, "<th>A警報リレー</th><td>—</td><td>—</td><td class=\"notdone\">未実施</td>"));
    EXPECT_FALSE(Has(second, "正常"));
    // The second unit's write, made without a backup: what the unit held before is unknown.
    EXPECT_TRUE(Has(second, "書き込み前の装置の値が記録されていないため、変更前と比べられません")) << second;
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
    EXPECT_TRUE(Has(past, "<td class=\"unconfirmed\">OFFを確認していません</td>")) << past;
    EXPECT_TRUE(Has(past, "<td>2000年1月1日 0時00分 ～ ")) << past;
    EXPECT_TRUE(Has(FileText("future.html"), "<th>A警報リレー</th><td>—</td><td>—</td><td class=\"notdone\">未実施</td>"));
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
         {"<tr><th>最大震度</th><td>4.5</td></tr>", "<tr><th>震度階級</th><td>5弱</td></tr>"},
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
         {"<tr><th>震度階級</th><td>5弱</td><td>4</td></tr>",
          "<tr><th>動作したリレー</th><td>A, C</td><td class=\"unshowable\">不明</td></tr>"},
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
