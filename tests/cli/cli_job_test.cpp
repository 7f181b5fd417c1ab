// quivo-cli job: a job started, shown and ended from the command line; every command's record
// made in it carries its id and unit; the report of an open job is made from its records and
// ends it; the log names the job's records in words and picks them by its id.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "cli/exit_codes.h"
#include "operations/job_file.h"
#include "platform/process/state_file.h"
#include "tests/cli/cli_commands_fixture.h"

namespace quivo::cli {
namespace {

using test::Contains;

// Adds to CliCommands a reader for the work record log and a helper that starts a job.
class CliJob : public CliCommands {
protected:
    std::vector<operations::WorkRecord> Records()
    {
        // A log that cannot be read fails the test without stopping it, and the records read so
        // far are still returned.
        const operations::WorkRecords read = operations::ReadWorkRecords();
        EXPECT_EQ(read.outcome.error, 0) << read.outcome.text;
        return read.records;
    }

    // Starts a job on unit TX-1 at 中央ビル; its id.
    std::string StartJob(std::vector<std::string> details = {"--site", "中央ビル", "--serial", "TX-1"})
    {
        // Puts "job start" in front of the options, so callers pass only the job's details.
        details.insert(details.begin(), {"job", "start"});
        EXPECT_EQ(Run(details), kExitDone) << status_.str();
        // job start prints the id alone on stdout, ending in a newline that is stripped here.
        std::string id = out_.str();
        EXPECT_TRUE(id.ends_with("\n")) << id;
        id.pop_back();
        return id;
    }
};

// The row of the report's table of tests whose heading is `label`, up to its end.
std::string TestRowOf(const std::string& html, const std::string& label)
{
    // The search starts at the 動作試験 heading, so a same-named th earlier on the page is skipped. If
    // the heading or the label is missing, find returns npos and the result is empty. Otherwise
    // the text runs up to, but not including, the row's </tr>.
    const std::size_t start = html.find("<th>" + label + "</th>", html.find("<h2>動作試験</h2>"));
    return start == std::string::npos ? std::string() : html.substr(start, html.find("</tr>", start) - start);
}

TEST_F(CliJob, AJobIsStartedShownAndEndedWithItsStepsAndEveryRecordInItCarriesIt)
{
    // The note has two lines, and status shows the second one indented by two spaces under 備考.
    const std::string id =
        StartJob({"--site", "中央ビル", "--place", "B1 機械室", "--serial", "TX-1", "--note", "一行目\n二行目"});
    EXPECT_TRUE(Contains(status_.str(), "作業を開始しました: 作業 " + id + " (現場 中央ビル、")) << status_.str();
    const operations::OpenJob open = operations::ReadOpenJob();
    ASSERT_EQ(open.state, operations::JobFileState::Open);
    EXPECT_EQ(open.job.id, id);
    EXPECT_EQ(open.job.details.place, "B1 機械室");

    // A read made during the job carries the job's id and the unit's serial number, TX-1.
    ASSERT_EQ(Run({"read"}), kExitDone) << status_.str();
    const operations::WorkRecord read = Records().back();
    EXPECT_EQ(read.operation, "read");
    EXPECT_EQ(read.job, id);
    EXPECT_EQ(read.unit, "TX-1");

    // Status marks each step 済 or 未. A done step shows the time of the record that did it, here
    // the read's.
    ASSERT_EQ(Run({"job", "status"}), kExitDone) << status_.str();
    const std::string shown = out_.str();
    for (const std::string& line : {"作業 " + id + " (現場 中央ビル、設置場所 B1 機械室、装置の製造番号 TX-1、",
                                    std::string("\n住所: (未記入)\n"), std::string("\n備考: 一行目\n  二行目\n"),
                                    std::string("\n手順:\n  済  読み込み  ") + read.time + "\n",
                                    std::string("\n  未  設定のバックアップ\n"), std::string("\n  未  報告書\n")})
        EXPECT_TRUE(Contains(shown, line)) << line << "\n" << shown;

    // The JSON lists every step, kJobStepCount of them, with read at index 0 and report at index
    // 12. A step that is not done has no time key.
    ASSERT_EQ(Run({"job", "status", "--json"}), kExitDone) << status_.str();
    const nlohmann::json json = nlohmann::json::parse(out_.str());
    EXPECT_EQ(json["open"], true);
    EXPECT_EQ(json["id"], id);
    EXPECT_EQ(json["details"]["site"], "中央ビル");
    EXPECT_EQ(json["details"]["note"], "一行目\n二行目");
    ASSERT_EQ(json["steps"].size(), operations::kJobStepCount);
    EXPECT_EQ(json["steps"][0]["step"], "read");
    EXPECT_EQ(json["steps"][0]["done"], true);
    EXPECT_EQ(json["steps"][0]["time"], read.time);
    EXPECT_EQ(json["steps"][12]["step"], "report");
    EXPECT_EQ(json["steps"][12]["done"], false);
    EXPECT_FALSE(json["steps"][12].contains("time"));

    // Even under --quiet, ending the job warns on stderr of the steps not done. Read is left out
    // of that list because it is done.
    ASSERT_EQ(Run({"job", "end", "--quiet"}), kExitDone) << status_.str();
    EXPECT_TRUE(Contains(status_.str(), "次の手順が済んでいません: 設定のバックアップ、書き込み、"))
        << "said under --quiet too: " << status_.str();
    EXPECT_FALSE(Contains(status_.str(), "済んでいません: 読み込み")) << status_.str();
    // Ending writes a job-end record and clears the open job file.
    EXPECT_EQ(Records().back().operation, "job-end");
    EXPECT_EQ(operations::ReadOpenJob().state, operations::JobFileState::None);

    // With no job open, both the text and the JSON forms of status say so. A later read belongs to
    // no job.
    ASSERT_EQ(Run({"job", "status"}), kExitDone) << status_.str();
    EXPECT_EQ(out_.str(), "開いている作業はありません\n");
    ASSERT_EQ(Run({"job", "status", "--json"}), kExitDone) << status_.str();
    EXPECT_EQ(out_.str(), "{\n  \"open\": false\n}\n");
    ASSERT_EQ(Run({"read"}), kExitDone) << status_.str();
    EXPECT_EQ(Records().back().job, "") << "after its end a record is in no job";
}

// Each way quivo-cli keeps the unit's values in a file names the file in its record, and the
// job's checklist ticks its backup; a write without its backup keeps none.
TEST_F(CliJob, EachWayOfKeepingTheUnitsValuesTicksTheBackup)
{
    // The start file is written in binary, so its bytes reach write unchanged.
    std::ofstream("start.csv", std::ios::binary) << test::StartFile();
    struct Case {
        std::vector<std::string> arguments;
        const char* file;  // nullptr: no file kept
    };
    const std::vector<Case> cases = {
        {{"read", "-o", "kept.csv"}, "kept.csv"},
        {{"export", "exported.csv"}, "exported.csv"},
        {{"write", "start.csv", "--backup", "before.csv"}, "before.csv"},
        {{"write", "start.csv", "--no-backup"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
        // Each case starts its own job and ends it at the end of the loop, so one case's backup
        // tick cannot show up in the next case's checklist.
        const std::string id = StartJob();
        ASSERT_EQ(Run(c.arguments), kExitDone) << status_.str();
        EXPECT_EQ(Records().back().file, c.file ? c.file : "");
        const operations::JobChecklistRead read = operations::ReadJobChecklist(id);
        // The backup step is looked up by the position of JobStep::Backup, and it is ticked only
        // when a file was kept.
        EXPECT_EQ(read.checklist.steps()[static_cast<std::size_t>(operations::JobStep::Backup)].done,
                  c.file != nullptr);
        ASSERT_EQ(Run({"job", "end"}), kExitDone) << status_.str();
    }
}

// What the job command refuses, with nothing changed of the open job or the record.
TEST_F(CliJob, TheJobCommandRefusesWhatItCannotDo)
{
    // jobOpen says whether a job is started before the command runs. message is a piece of the
    // refusal's stderr text.
    struct Case {
        const char* name;
        bool jobOpen;
        std::vector<std::string> arguments;
        int exit;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"a second start",
         true,
         {"job", "start", "--site", "別のビル"},
         kExitRefused,
         "作業を終了するには quivo-cli job end を実行してください。"},
        {"an end without a job", false, {"job", "end"}, kExitRefused, "開いている作業はありません"},
        {"a word that is none",
         false,
         {"job", "begin"},
         kExitRefused,
         "job には start、status、end のどれかを指定してください: begin"},
        {"details to status",
         true,
         {"job", "status", "--site", "X"},
         kExitRefused,
         "--site は job status には使えません (job start で指定します)"},
        {"details to end",
         true,
         {"job", "end", "--note", "X"},
         kExitRefused,
         "--note は job end には使えません (job start で指定します)"},
        {"--json to start",
         false,
         {"job", "start", "--json"},
         kExitRefused,
         "--json は job start には使えません (job status で使えます)"},
        {"--json to end",
         true,
         {"job", "end", "--json"},
         kExitRefused,
         "--json は job end には使えません (job status で使えます)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With no job, id stays empty, which matches the empty id that ReadOpenJob gives when no
        // job file exists.
        const std::string id = c.jobOpen ? StartJob() : std::string();
        // The record count is taken before the run; a refused command must leave it unchanged and
        // print nothing to stdout.
        const std::size_t records = Records().size();
        EXPECT_EQ(Run(c.arguments), c.exit);
        EXPECT_TRUE(Contains(status_.str(), c.message)) << status_.str();
        EXPECT_EQ(out_.str(), "");
        EXPECT_EQ(Records().size(), records);
        const operations::OpenJob open = operations::ReadOpenJob();
        EXPECT_EQ(open.state, c.jobOpen ? operations::JobFileState::Open : operations::JobFileState::None);
        EXPECT_EQ(open.job.id, id);
        // A second start also names the job that is already open.
        if (std::string_view(c.name) == "a second start") {
            EXPECT_TRUE(Contains(status_.str(), "別の作業が開いています: 作業 " + id + " (現場 中央ビル"))
                << status_.str();
        }
        // Ends the case's job, so the next case begins with none open.
        if (c.jobOpen) {
            ASSERT_EQ(Run({"job", "end"}), kExitDone) << status_.str();
        }
    }
}

// A job file that holds no job cannot be shown; it is what ends, and then a job may start.
TEST_F(CliJob, AJobFileThatHoldsNoJobIsToldAndEnded)
{
    // The job file holds text that is no job. status exits with kExitLocalFile and points to job
    // end, start is refused, and end removes the file, after which a new job can start.
    ASSERT_EQ(platform::PlaceStateFile(operations::kOpenJobFileName, "not a job\n").error, 0);
    EXPECT_EQ(Run({"job", "status"}), kExitLocalFile);
    EXPECT_TRUE(Contains(status_.str(), "を読めません: 作業の内容がありません")) << status_.str();
    EXPECT_TRUE(Contains(status_.str(), "quivo-cli job end")) << status_.str();
    EXPECT_EQ(Run({"job", "start"}), kExitRefused);
    EXPECT_EQ(Run({"job", "end"}), kExitDone) << status_.str();
    EXPECT_TRUE(Contains(status_.str(), "作業の内容がない作業ファイル")) << status_.str();
    StartJob();
    EXPECT_EQ(operations::ReadOpenJob().state, operations::JobFileState::Open);
}

// The report of an open job: the job's details, mended by what the command line gives; the
// job's records by its id, not the port's from before the job; its id on the page; and the
// job ended after the report's own record, whose step its checklist then counts.
TEST_F(CliJob, AReportInAnOpenJobIsMadeFromTheJobAndEndsIt)
{
    // Relay B is tested before the job starts and relay A inside it, so the report must tell the
    // two apart by job id.
    ASSERT_EQ(Run({"test", "b", "on", "--yes"}), kExitDone) << status_.str();
    ASSERT_EQ(Run({"test", "b", "off", "--yes"}), kExitDone) << status_.str();
    const std::string id =
        StartJob({"--site", "中央ビル", "--place", "B1", "--serial", "TX-1", "--technician", "山田"});
    ASSERT_EQ(Run({"test", "a", "on", "--yes"}), kExitDone) << status_.str();
    ASSERT_EQ(Run({"test", "a", "off", "--yes"}), kExitDone) << status_.str();

    // With a job open, --since is refused and no report file is written.
    EXPECT_EQ(Run({"report", "-o", "refused.html", "--since", "2026-12-01"}), kExitRefused);
    EXPECT_TRUE(Contains(status_.str(), "作業が開いているため --since は使えません")) << status_.str();
    EXPECT_FALSE(std::filesystem::exists("refused.html"));

    // --technician 佐藤 replaces the job's 山田 on the page.
    ASSERT_EQ(Run({"report", "-o", "report.html", "--technician", "佐藤"}), kExitDone) << status_.str();
    const std::string html = test::FileText("report.html");
    for (const std::string& shown :
         {"作業番号 " + id, std::string("中央ビル"), std::string("B1"), std::string("TX-1"), std::string("佐藤")})
        EXPECT_TRUE(Contains(html, shown)) << shown;
    EXPECT_FALSE(Contains(html, "山田")) << "the command line's technician mends the job's";
    // A's row shows 正常, and B's row shows 未実施 because B's records come from before the job.
    EXPECT_TRUE(Contains(TestRowOf(html, "A警報リレー"), "正常")) << TestRowOf(html, "A警報リレー");
    EXPECT_TRUE(Contains(TestRowOf(html, "B警報リレー"), "未実施")) << "B was tested before the job";

    // The report's own record comes second to last and carries the job id, and job-end comes last.
    // Because the report step is then done, job-end's message does not list it.
    const std::vector<operations::WorkRecord> records = Records();
    ASSERT_GE(records.size(), 2u);
    EXPECT_EQ(records[records.size() - 2].operation, "report");
    EXPECT_EQ(records[records.size() - 2].job, id);
    EXPECT_EQ(records.back().operation, "job-end");
    EXPECT_FALSE(Contains(records.back().message, "報告書")) << records.back().message;
    EXPECT_TRUE(Contains(status_.str(), "作業を終了しました: 作業 " + id)) << status_.str();
    EXPECT_EQ(operations::ReadOpenJob().state, operations::JobFileState::None);
}

// The log in words: the job's records picked by its id, each operation named in Japanese, a
// record's settings as the dialog shows them; --json keeps the record's English.
TEST_F(CliJob, TheLogNamesTheJobsRecordsInWordsAndPicksThemByItsId)
{
    // This pc-exit record is made before the job, so the job filter must leave it out.
    ASSERT_EQ(Run({"pc-exit", "--yes"}), kExitDone) << status_.str();
    const std::string id = StartJob();
    ASSERT_EQ(Run({"read"}), kExitDone) << status_.str();
    ASSERT_EQ(Run({"test", "buzzer", "on", "--yes"}), kExitDone) << status_.str();

    ASSERT_EQ(RunWithoutPort({"log", "--job", id}), kExitDone) << status_.str();
    const std::string listed = out_.str();
    const std::vector<std::string> lines = {"2  ", "  作業開始  成功\n",     "3  ", "  読み込み  成功\n",
                                            "4  ", "  ブザー試験 ON  成功\n"};
    // Each find starts where the last one matched, so the record numbers 2, 3 and 4 must appear in
    // order. The newline count then allows no fourth row.
    std::size_t at = 0;
    for (const std::string& part : lines) {
        at = listed.find(part, at);
        ASSERT_NE(at, std::string::npos) << part << " in order in\n" << listed;
    }
    EXPECT_FALSE(Contains(listed, "PCモード解除")) << "made before the job";
    EXPECT_EQ(std::count(listed.begin(), listed.end(), '\n'), 3);

    // log with a number shows one record in full: its job, unit and operation, plus the settings
    // it read.
    ASSERT_EQ(RunWithoutPort({"log", "3"}), kExitDone) << status_.str();
    for (const std::string& line : {"作業: " + id + "\n装置の製造番号: TX-1\n", std::string("操作: 読み込み\n"),
                                    std::string("装置の設定:\n  "), std::string("計測最大震度: 4.5\n")})
        EXPECT_TRUE(Contains(out_.str(), line)) << line << "\n" << out_.str();
    // Record 2, the job start, lists the job's details.
    ASSERT_EQ(RunWithoutPort({"log", "2"}), kExitDone) << status_.str();
    EXPECT_TRUE(Contains(out_.str(), "作業の内容:\n  現場: 中央ビル\n")) << out_.str();

    // --json keeps the English operation names and the relay fields as they are stored.
    ASSERT_EQ(RunWithoutPort({"log", "--job", id, "--json"}), kExitDone) << status_.str();
    EXPECT_TRUE(Contains(out_.str(), "\"operation\":\"read\"")) << out_.str();
    EXPECT_TRUE(Contains(out_.str(), "\"relay\":\"buzzer\",\"state\":\"on\"")) << out_.str();
    // For an id that no record has, stdout is empty and stderr says nothing matched, yet the exit
    // is still kExitDone.
    ASSERT_EQ(RunWithoutPort({"log", "--job", "20000101-000000-00000000"}), kExitDone) << status_.str();
    EXPECT_EQ(out_.str(), "");
    EXPECT_TRUE(Contains(status_.str(), "条件に合う記録はありません")) << status_.str();
    // Turns the buzzer back off. Its record comes after the checks above, so it is not counted in
    // them.
    ASSERT_EQ(Run({"test", "buzzer", "off", "--yes"}), kExitDone) << status_.str();
}

}  // namespace
}  // namespace quivo::cli
