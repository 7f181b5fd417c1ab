// The dialogs' report job on an in-memory panel against a simulated unit: the texts, the
// read with its question, the file choice, the page written and the browser opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "link/serial_port.h"
#include "operations/headless_wait_notice.h"
#include "operations/job_file.h"
#include "operations/panel_unit_view.h"
#include "operations/work_recorder.h"
#include "panel/headless_panel.h"
#include "panel/start_state.h"
#include "report/report_gathering.h"
#include "report/report_job.h"
#include "sim/demo_unit.h"
#include "tests/support/state_folder.h"

namespace quivo::report {
namespace {

using operations::BoxAnswer;
using res::ControlId;

// Stands in for the report texts form. Each ask is counted and what the form was given is kept. It
// returns the scripted texts, and an empty `texts` acts as a cancelled form, which Make turns into
// RefusedByUser with no box shown.
class ScriptedTexts final : public operations::ReportTextsDialog {
public:
    std::optional<operations::ReportTexts> Ask(const operations::ReportTexts& given) override
    {
        ++asked;
        // Tests read `filled` to see whether the form opened with a job's details or empty. The
        // job test sets its site to "not asked" beforehand, so an empty site proves the form was
        // asked again.
        filled = given;
        return texts;
    }
    std::optional<operations::ReportTexts> texts;
    operations::ReportTexts filled;  // as the last ask was given it
    int asked = 0;
};

// Records each path it is asked to open. `opens` is what Open returns, so setting it false makes
// the job see a browser that failed after the page was already written.
class RecordingBrowser final : public operations::BrowserOpener {
public:
    bool Open(const std::string& path) override
    {
        opened.push_back(path);
        return opens;
    }
    std::vector<std::string> opened;
    bool opens = true;
};

// Each box is kept as "caption: text", the form the tests compare against.
class AnsweringBoxes final : public operations::MessageBoxes {
public:
    BoxAnswer Show(const std::string& text, const std::string& caption, operations::BoxButtons buttons) override
    {
        shown.push_back(caption + ": " + text);
        // Ok-only boxes are answered Ok. Any other box gets `answer`, so setting it to No refuses
        // the read's "開始しますか?" question.
        return buttons == operations::BoxButtons::Ok ? BoxAnswer::Ok : answer;
    }
    std::vector<std::string> shown;
    BoxAnswer answer = BoxAnswer::Yes;
};

// Records each file request. An empty `path` acts as a cancelled save dialog.
class ChosenFile final : public operations::FileChooser {
public:
    std::optional<std::string> Choose(const operations::FileDialogRequest& request) override
    {
        requests.push_back(request);
        return path;
    }
    std::vector<operations::FileDialogRequest> requests;
    std::optional<std::string> path;
};

std::string FileText(const std::filesystem::path& path)
{
    // Read in binary so the saved page's CR LF line ends reach the test as written.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Prints as the function it holds does.
class FunctionPrinter final : public operations::PagePrinter {
public:
    explicit FunctionPrinter(std::function<std::optional<std::string>(const std::string&)> print)
        : print_(std::move(print))
    {}
    std::optional<std::string> PrintPdf(const std::string& html) override { return print_(html); }

private:
    std::function<std::optional<std::string>(const std::string&)> print_;
};

// Each test runs in its own folder, named after the test, under the starting directory. That
// folder holds the state folder and the chosen report file. The panel is set up with the demo
// unit's device as the only port, and it is selected.
class ReportJob : public ::testing::Test {
protected:
    void SetUp() override
    {
        home_ = std::filesystem::current_path();
        dir_ = home_ / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".work");
        // Clears anything left in the folder by an earlier run before the test starts.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // Made current so relative paths land in the test's folder. `context_` was built before
        // SetUp, so its last argument still holds the starting directory.
        std::filesystem::current_path(dir_);
        // Emplaced here because its path depends on `dir_`, which is only known once the test's
        // name is read.
        state_.emplace((dir_ / "state").string());
        unit_ = sim::StartDemoUnit();
        // If the simulated unit fails to start, the test stops here rather than reading from
        // nothing.
        ASSERT_TRUE(unit_);
        panel::ApplyStartState(panel_);
        panel_.SetItems(ControlId::PortList, {unit_->DevicePath()});
        panel_.SetSelection(ControlId::PortList, 0);
        // The site holds "<1>" so the saved page must escape it, and the job test checks for
        // "&lt;1&gt;".
        texts_.texts =
            operations::ReportTexts{"中央ビル <1>", "東京都", "B1", "TX-1", "オーナー", "施工", "山田", "メモ"};
        files_.path = (dir_ / "report.html").string();
    }

    void TearDown() override
    {
        // Goes back to the starting directory first, so the folder being removed is no longer the
        // current one.
        std::filesystem::current_path(home_);
        std::filesystem::remove_all(dir_);
    }

    // Wires the form and the browser into the context, and adds a PDF printer only when a print
    // function is given.
    operations::Outcome Make(std::function<std::optional<std::string>(const std::string&)> print = {})
    {
        context_.reportForm = &texts_;
        context_.browser = &browser_;
        std::optional<FunctionPrinter> printer;
        if (print)
            printer.emplace(std::move(print));
        // The printer lives only in this call's frame. The pointer is cleared after MakeReport so
        // the next Make never sees a destroyed printer.
        context_.pdfPrinter = printer ? &*printer : nullptr;
        const operations::Outcome outcome = MakeReport(context_, "2000-01-01T00:00:00Z");
        context_.pdfPrinter = nullptr;
        return outcome;
    }

    std::filesystem::path home_;
    std::filesystem::path dir_;
    std::optional<quivo::testing::ScratchStateFolder> state_;
    std::unique_ptr<sim::SimulatedUnit> unit_;
    panel::HeadlessPanel panel_;
    operations::PanelUnitView view_{panel_};
    operations::HeadlessWindowState window_;
    operations::HeadlessWaitNotices notices_{window_};
    link::SerialPort serial_;
    AnsweringBoxes boxes_;
    ChosenFile files_;
    ScriptedTexts texts_;
    RecordingBrowser browser_;
    operations::DialogContext context_{view_,    boxes_,  files_,
                                       notices_, serial_, (std::filesystem::current_path() / "").string()};
};

TEST_F(ReportJob, WritesTheReportOfTheReadAndOpensItInTheBrowser)
{
    // On failure, the last box shown is printed because it says why the report was not made.
    ASSERT_TRUE(Make().Done()) << (boxes_.shown.empty() ? "" : boxes_.shown.back());
    ASSERT_EQ(files_.requests.size(), 1u);
    EXPECT_EQ(files_.requests[0].kind, operations::FileDialogKind::Save);
    EXPECT_EQ(files_.requests[0].extension, "html");
    // The browser was asked exactly once, for exactly the chosen file.
    ASSERT_EQ(browser_.opened, std::vector<std::string>{*files_.path});
    const std::string html = FileText(*files_.path);
    EXPECT_NE(html.find("中央ビル &lt;1&gt;"), std::string::npos);
    EXPECT_NE(html.find("震度5.0以上が3秒継続したらON / 設定時間 12秒500ミリ秒が経過したらOFF"), std::string::npos);
    EXPECT_NE(html.find("<td>5.8</td><th>震度階級</th><td>6弱</td>"), std::string::npos);
    // Every event as the read showed it, rated like the maximum.
    EXPECT_NE(html.find("<tr><th>震度階級</th><td>6弱</td><td>5強</td>"), std::string::npos);
    EXPECT_NE(html.find("<th>施工会社</th><td>施工</td>"), std::string::npos);
    // The read asked its question and told its completion, as the read button does; the
    // report tells where it went, and without a PDF printer, how the browser makes the PDF.
    ASSERT_GE(boxes_.shown.size(), 3u);
    EXPECT_EQ(boxes_.shown.front(), "装置からの読み込み: 開始しますか?");
    EXPECT_EQ(boxes_.shown.back(),
              "報告書を作成: 報告書を書き込み、ブラウザーで開きました: " + *files_.path +
                  "\nPDF は作っていません。PDF にするには、ブラウザーで印刷し、プリンターに"
                  "「Microsoft Print to PDF」(ブラウザーによっては「PDF に保存」) を選んでください。");
    // With no printer in the context, no PDF may appear beside the page.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "report.pdf"));
}

TEST_F(ReportJob, PrintsThePageToAPdfBesideItWhereTheFrontEndCan)
{
    // The length 11 is given explicitly so the NUL does not cut the string short. Count:
    // "%PDF-1.4" is 8, then "\n", "\x00" and "\xff" add 3. Reading these bytes back unchanged
    // shows the PDF was written without line-end translation.
    const std::string bytes("%PDF-1.4\n\x00\xff", 11);
    std::string printed;
    // Captures by reference the page handed to the printer, to compare it with the saved file.
    ASSERT_TRUE(Make([&](const std::string& html) {
                    printed = html;
                    return std::optional<std::string>(bytes);
                }).Done());
    // The page as saved, where the file's lines end in CR LF.
    std::string page = FileText(*files_.path);
    // Removes every CR so the saved page, whose lines end in CR LF, can equal the page that was
    // printed.
    std::erase(page, '\r');
    EXPECT_EQ(printed, page);
    // The bytes as the printer gave them: no line end made CR LF.
    EXPECT_EQ(FileText(dir_ / "report.pdf"), bytes);
    EXPECT_EQ(boxes_.shown.back(), "報告書を作成: 報告書を書き込み、ブラウザーで開きました: " + *files_.path +
                                       "\nPDF: " + (dir_ / "report.pdf").string());

    // Removes the first PDF so that no PDF after the second run shows the failed print wrote
    // nothing.
    std::filesystem::remove(dir_ / "report.pdf");
    // A printer that returns no bytes does not fail the report. Only its final message says no PDF
    // was made.
    ASSERT_TRUE(Make([](const std::string&) { return std::optional<std::string>(); }).Done());
    EXPECT_FALSE(std::filesystem::exists(dir_ / "report.pdf"));
    EXPECT_NE(boxes_.shown.back().find("\nPDF は作れませんでした。"), std::string::npos) << boxes_.shown.back();
}

// A test switched through `port` by the dialog, recorded as the dialogs record it.
void RecordTest(const std::string& port, const char* relay, const char* state)
{
    // Appends a successful test record through CompletedRecord with the given port and the program
    // "quivo". An error of 0 means it was appended. The ASSERT returns only from this helper.
    operations::WorkRecord facts;
    facts.operation = "test";
    facts.relay = relay;
    facts.state = state;
    ASSERT_EQ(operations::AppendWorkRecord(operations::CompletedRecord(facts, true, "", port, "quivo")).error, 0);
}

// In a job the form opens with the job's details, the report holds the job's records whatever
// port they were made through and none from before it, and the job ends once the report's own
// record is written, its checklist counting the report.
TEST_F(ReportJob, InAJobTheReportTakesItsDetailsAndRecordsAndEndsIt)
{
    // Recorded before the job started, so it must be absent from the job's records even though it
    // used the same port.
    RecordTest(unit_->DevicePath(), "B", "on");  // before the job, on the same port
    operations::JobDetails details;
    details.site = "中央ビル";
    details.serial = "TX-9";
    details.note = "1行目\n2行目";
    const operations::JobStarted started = operations::StartJob(details, "quivo");
    ASSERT_EQ(started.result, operations::JobStartResult::Started) << started.message;
    // Uses another port, but it still belongs to the job because it is recorded while the job is
    // open.
    RecordTest("/dev/another-adapter", "A", "on");

    const ReportInput input = GatherJobReport(started.job, {}, {}, unit_->DevicePath());
    ASSERT_EQ(input.records.size(), 2u) << "the job's start and its test, by the job's id";
    EXPECT_EQ(input.records[1].relay, "A");
    // The report's period starts when the job started.
    EXPECT_EQ(input.since, started.job.started);

    context_.reportForm = &texts_;
    context_.browser = &browser_;
    operations::WorkRecorder recorder("quivo");
    ASSERT_TRUE(MakeRecordedReport(context_, recorder, "2000-01-01T00:00:00Z").Done())
        << (boxes_.shown.empty() ? "" : boxes_.shown.back());
    EXPECT_EQ(texts_.filled.site, "中央ビル");
    EXPECT_EQ(texts_.filled.serial, "TX-9");
    EXPECT_EQ(texts_.filled.note, "1行目\n2行目");
    // The job file no longer holds an open job, so making the report ended it.
    EXPECT_EQ(operations::ReadOpenJob().state, operations::JobFileState::None);
    ASSERT_FALSE(boxes_.shown.empty());
    EXPECT_TRUE(boxes_.shown.back().starts_with("報告書を作成: 作業を終了しました: ")) << boxes_.shown.back();
    // The search starts after the caption prefix, measured in UTF-8 bytes. Any later "報告書" would
    // mean the ending message still listed the report as a missing step.
    EXPECT_EQ(boxes_.shown.back().find("報告書", std::string_view("報告書を作成: ").size()), std::string::npos)
        << "the report is no missing step: " << boxes_.shown.back();

    // Without a job the form opens empty and nothing is ended.
    texts_.filled.site = "not asked";
    // The job has ended, so this run opens the form empty and the message is the plain report
    // message.
    ASSERT_TRUE(MakeRecordedReport(context_, recorder, "2000-01-01T00:00:00Z").Done());
    EXPECT_EQ(texts_.filled.site, "");
    EXPECT_TRUE(boxes_.shown.back().starts_with("報告書を作成: 報告書を書き込み")) << boxes_.shown.back();
}

TEST(ReportPdfPath, StandsBesideThePageUnderItsName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/home/u/報告書.html", "/home/u/報告書.pdf"},
        {"C:\\Users\\u\\報告書.HTM", "C:\\Users\\u\\報告書.pdf"},
        {"/home/u/report", "/home/u/report.pdf"},
        {"/home/u/report.html.txt", "/home/u/report.html.txt.pdf"},
    };
    for (const auto& [page, pdf] : cases)
        EXPECT_EQ(PdfPathBeside(page), pdf) << page;
}

// Stops at each step in turn: a cancelled form shows no box, No to the read's question asks for no
// file, and no chosen file opens nothing and writes no page.
TEST_F(ReportJob, EndsWithoutReadingOrWritingWhenTheUserStops)
{
    texts_.texts.reset();
    EXPECT_EQ(Make().kind, operations::OutcomeKind::RefusedByUser);
    EXPECT_TRUE(boxes_.shown.empty());

    texts_.texts = operations::ReportTexts{};
    boxes_.answer = BoxAnswer::No;
    EXPECT_EQ(Make().kind, operations::OutcomeKind::RefusedByUser);
    EXPECT_TRUE(files_.requests.empty());

    boxes_.answer = BoxAnswer::Yes;
    files_.path.reset();
    EXPECT_EQ(Make().kind, operations::OutcomeKind::RefusedByUser);
    EXPECT_TRUE(browser_.opened.empty());
    EXPECT_FALSE(std::filesystem::exists(dir_ / "report.html"));
}

TEST_F(ReportJob, AFileThatCannotBeWrittenOrOpenedIsSaid)
{
    // A file in a folder that does not exist cannot be written. The browser is then never asked,
    // and the box names the path.
    files_.path = (dir_ / "no-such-folder" / "report.html").string();
    EXPECT_EQ(Make().kind, operations::OutcomeKind::LocalFileError);
    EXPECT_NE(boxes_.shown.back().find("報告書を作成: " + *files_.path + " に書き込めません"), std::string::npos);
    EXPECT_TRUE(browser_.opened.empty());

    files_.path = (dir_ / "report.html").string();
    // The page is written but the browser fails. The outcome is still LocalFileError, and the
    // message says where the page went and that no PDF was made.
    browser_.opens = false;
    EXPECT_EQ(Make().kind, operations::OutcomeKind::LocalFileError);
    EXPECT_TRUE(boxes_.shown.back().starts_with(
        "報告書を作成: " + *files_.path +
        " に報告書を書き込みましたが、ブラウザーで開けませんでした\nPDF は作っていません。"))
        << boxes_.shown.back();
}

// Builds a successful record as the dialog program writes it, for the recorder to append directly.
operations::WorkRecord DialogRecord(const char* time, const std::string& port, const char* operation,
                                    const char* relay = "", const char* state = "")
{
    operations::WorkRecord record;
    record.time = time;
    record.program = "quivo";
    record.port.name = port;
    record.operation = operation;
    record.ok = true;
    record.relay = relay;
    record.state = state;
    return record;
}

// Two units commissioned one after the other through the port: the dialog read the first
// and switched its A relay on and off, then read the second and switched its B relay on.
TEST_F(ReportJob, HoldsTheTestsSinceTheDialogsLastReadOfThePort)
{
    // The five records are appended straight to the log. The report's period starts at the last
    // read of the port, 10:30, so A's earlier on and off tests show as 未実施. B was switched on with
    // no off, so it reads as unconfirmed.
    const std::string port = unit_->DevicePath();
    operations::WorkRecorder recorder("quivo");
    for (const operations::WorkRecord& record : {DialogRecord("2026-12-15T10:00:00+09:00", port, "read"),
                                                 DialogRecord("2026-12-15T10:05:00+09:00", port, "test", "A", "on"),
                                                 DialogRecord("2026-12-15T10:06:00+09:00", port, "test", "A", "off"),
                                                 DialogRecord("2026-12-15T10:30:00+09:00", port, "read"),
                                                 DialogRecord("2026-12-15T10:35:00+09:00", port, "test", "B", "on")})
        ASSERT_FALSE(recorder.Append(record));
    ASSERT_TRUE(Make().Done()) << (boxes_.shown.empty() ? "" : boxes_.shown.back());
    const std::string html = FileText(*files_.path);
    EXPECT_NE(html.find("<th>作業日時</th><td>2026年12月15日 10時30分 ～ "), std::string::npos);
    EXPECT_NE(html.find("<th>B警報リレー</th><td>2026年12月15日 10時35分</td><td>—</td>"
                        "<td class=\"unconfirmed\">OFFを確認していません</td>"),
              std::string::npos)
        << html;
    EXPECT_NE(html.find("<th>A警報リレー</th><td>—</td><td>—</td><td class=\"notdone\">未実施</td>"),
              std::string::npos);
}

}  // namespace
}  // namespace quivo::report
