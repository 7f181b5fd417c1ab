// quivo-cli preview as a process: the model's case table through --json, the SVG it
// writes, and the files and names it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/system_text/utf8_text.h"
#include "tests/cli/cli_folder_test.h"
#include "tests/preview/preview_cases.h"

namespace quivo::test {
namespace {

using nlohmann::json;

// Fixture that turns a preview case into the two files the command reads; Put stores the text
// under the given name and returns its path, which goes straight onto the command line.
class PreviewCli : public CliFolderTest {
protected:
    std::string SettingsFile(const PreviewCase& c)
    {
        // The values come from CaseValues, so the command line gets exactly the settings the model
        // tests use for the same case.
        return Put("settings.csv", settings::SettingsValuesText(CaseValues(c)));
    }

    std::string CourseFile(const Runs& runs)
    {
        // Time and intensity are both written in tenths split into "whole.tenth", so sample i lies
        // at i tenths of a second: sample 15 holding 45 gives the line "1.5,4.5".
        std::string bytes;
        const std::vector<int> samples = Samples(runs);
        for (std::size_t i = 0; i < samples.size(); ++i)
            bytes += std::to_string(i / 10) + "." + std::to_string(i % 10) + "," + std::to_string(samples[i] / 10) +
                     "." + std::to_string(samples[i] % 10) + "\n";
        return Put("course.csv", bytes);
    }
};

// A lane of the JSON written as the case table writes it.
std::string LaneOf(const json& timeline, const std::string& key)
{
    // A lane the JSON marks unused reads "unused"; a used lane with no intervals stays "", as in
    // the case table.
    if (!timeline["used"][key].get<bool>())
        return "unused";
    std::string text;
    for (const json& interval : timeline["lanes"][key]) {
        const auto seconds = [](const json& value) {
            // Rounding to whole tenths before splitting keeps a double such as 1.4999999 from
            // printing as "1.4"; 3.5 becomes 35 and then "3.5".
            const long long tenths = std::llround(value.get<double>() * 10);
            return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
        };
        // A null "off" is a lane still on when the course ends, written with nothing after the
        // dash, as in "5.0-".
        text += (text.empty() ? "" : " ") + seconds(interval["on"]) + "-" +
                (interval["off"].is_null() ? "" : seconds(interval["off"]));
    }
    return text;
}

TEST_F(PreviewCli, GivesEveryModelCaseAsJson)
{
    // Each case runs the command as its own process; SCOPED_TRACE tags every failure with the
    // case's name.
    for (const PreviewCase& c : kPreviewCases) {
        SCOPED_TRACE(c.name);
        const ChildResult result =
            RunCli({"preview", SettingsFile(c), "--course-file", CourseFile(c.course), "--json"});
        ASSERT_EQ(result.exit, 0) << result.err;
        // Parsing without exceptions turns output that is not JSON into a discarded value, so the
        // assertion below fails and prints the raw output instead of the test aborting.
        const json timeline = json::parse(result.out, nullptr, false);
        ASSERT_FALSE(timeline.is_discarded()) << result.out;
        // The order must match the case table's lane columns: A, B, C, buzzer, recording.
        const std::array<const char*, 5> keys = {"A", "B", "C", "buzzer", "recording"};
        for (std::size_t lane = 0; lane < keys.size(); ++lane)
            EXPECT_EQ(LaneOf(timeline, keys[lane]), c.lanes[lane]) << keys[lane];
        std::string relays;
        // Relay names are joined without separators, "AC" for example, with "-" for none, as
        // EventDescription writes them.
        for (const json& relay : timeline["event"]["relays"])
            relays += relay.get<std::string>();
        const long long max = std::llround(timeline["event"]["max"].get<double>() * 10);
        EXPECT_EQ(std::to_string(max / 10) + "." + std::to_string(max % 10) + " " + (relays.empty() ? "-" : relays),
                  c.event);
        // A course that is no record carries ten assumptions; a record adds an eleventh, as
        // PreviewsARecordFromItsStart checks.
        EXPECT_EQ(timeline["assumptions"].size(), 10u);
    }
}

TEST_F(PreviewCli, NamesTheCausesAndTheStopButtonInJson)
{
    // With neither --course nor --course-file the command takes a course of its own, whose name
    // the JSON reports.
    const ChildResult result = RunCli({"preview", Put("start.csv", StartFile()), "--json"});
    ASSERT_EQ(result.exit, 0) << result.err;
    const json timeline = json::parse(result.out, nullptr, false);
    // at(0) throws on an empty lane and so fails the test, where operator[] would not check the
    // index.
    const json& a = timeline["lanes"]["A"].at(0);
    EXPECT_EQ(a["on_cause"], "震度4.5以上が1秒継続");
    // The interval has no end, yet its off cause still names the stop button, so a reader of the
    // JSON can tell why A stays on.
    EXPECT_TRUE(a["off"].is_null());
    EXPECT_EQ(a["off_cause"], "停止ボタン");
    EXPECT_EQ(timeline["course"], "短く強い揺れ");
}

TEST_F(PreviewCli, WritesTheSvgAndTellsIt)
{
    // -o takes a relative name; the test reads the file back from folder_, so it lands in the
    // fixture's folder.
    const ChildResult result =
        RunCli({"preview", Put("start.csv", StartFile()), "--course", "本震と余震", "-o", "out.svg"});
    ASSERT_EQ(result.exit, 0) << result.err;
    // The note about the written file goes to standard error, while standard output still carries
    // the text summary of the lanes.
    EXPECT_TRUE(Contains(result.err, "out.svg に動作図を書き込みました")) << result.err;
    EXPECT_TRUE(Contains(result.out, "A警報リレー  ")) << result.out;
    const std::string svg = FileText(folder_ / "out.svg");
    EXPECT_TRUE(Contains(svg, "<svg ")) << svg.substr(0, 200);
    EXPECT_TRUE(Contains(svg, "動作図: 本震と余震"));
}

TEST_F(PreviewCli, RefusesWhatItCannotPreview)
{
    const std::string start = Put("start.csv", StartFile());
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // Each refusal pairs its arguments with a fragment the message must hold: an unknown course
    // name, a course file's bad line with file and line number, --course beside --course-file, and
    // two settings files named in their messages.
    const std::vector<Case> cases = {
        {{"preview", start, "--course", "大地震"}, "その揺れはありません: 大地震"},
        {{"preview", start, "--course-file", Put("bad.csv", "0.0,1.0\n0.1,x\n")}, "bad.csv:2: 震度が計測震度"},
        {{"preview", start, "--course", "本震と余震", "--course-file", "c.csv"}, "同時に使えません"},
        {{"preview", Put("ajt.csv", StartFile("AJT", "15"))}, "ajt.csv: "},
        {{"preview", Put("short.csv", "ASI,45\n")}, "short.csv: "},
    };
    for (const Case& c : cases)
        ExpectRefused(c.arguments, c.message);
}

// The records folder is fixed at build time by the macro.
const std::string kRecords = QUIVO_RECORDS_DIR;

// Splits at newlines; getline yields no empty last line after a final newline, so "a\nb\n" gives
// two lines.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The agency's Yonago record of 2000 under the start values: its real-time course reaches
// 4.5 for 1 s, so A switches on and waits for the stop button.
TEST_F(PreviewCli, PreviewsARecordFromItsStart)
{
    const std::string start = Put("start.csv", StartFile());
    const std::string record = kRecords + "/AA06EA01.csv";
    // The local named json hides the using-declaration, which is why nlohmann::json is spelled out
    // in full below.
    const ChildResult json = RunCli({"preview", start, "--record", record, "--json"});
    ASSERT_EQ(json.exit, 0) << json.err;
    const nlohmann::json timeline = nlohmann::json::parse(json.out, nullptr, false);
    ASSERT_FALSE(timeline.is_discarded()) << json.out;
    EXPECT_EQ(timeline["course"], record);
    // A record's course is timed from the record's own start, so it begins at 0.
    EXPECT_EQ(timeline["course_start"], 0.0);
    EXPECT_EQ(timeline["record"]["site"], "EA0米子市博労町（旧）");
    EXPECT_EQ(timeline["record"]["start"], "2000-10-06 13:30:10");
    // The intensity is compared exactly; the record's value carries two decimals.
    EXPECT_EQ(timeline["record"]["intensity"], 5.15);
    EXPECT_EQ(timeline["record"]["class"], "5強");
    EXPECT_NEAR(timeline["record"]["a"].get<double>(), 127.85, 0.1);
    // One assumption more than a plain course, the last naming the approximate filter.
    ASSERT_EQ(timeline["assumptions"].size(), 11u);
    EXPECT_TRUE(Contains(timeline["assumptions"].back().get<std::string>(), "近似フィルター"));
    ASSERT_EQ(timeline["lanes"]["A"].size(), 1u);
    EXPECT_GT(timeline["lanes"]["A"][0]["on"].get<double>(), 0);
    EXPECT_TRUE(timeline["lanes"]["A"][0]["off"].is_null());

    // The same record without --json prints a heading with site, start and intensity, and -o
    // writes the picture as well.
    const ChildResult text = RunCli({"preview", start, "--record", record, "-o", "record.svg"});
    ASSERT_EQ(text.exit, 0) << text.err;
    EXPECT_TRUE(Contains(text.out, "EA0米子市博労町（旧）  2000-10-06 13:30:10  計測震度 5.15 (震度5強)")) << text.out;
    EXPECT_TRUE(Contains(text.out, "近似フィルター")) << text.out;
    const std::string svg = FileText(folder_ / "record.svg");
    EXPECT_TRUE(Contains(svg, "計測震度 5.15 (震度5強)"));
    EXPECT_TRUE(Contains(svg, "記録開始 (13:30:10) からの時間 (秒)"));
}

// The CSV and its K-NET copy side by side: one intensity, and the outputs' first switch-ons.
TEST_F(PreviewCli, ComparesSeveralRecordsInATable)
{
    const std::string start = Put("start.csv", StartFile());
    // The same record twice: the CSV and the path without an extension, which the command reads as
    // a second record in another form.
    const std::vector<std::string> arguments = {
        "preview", start, "--record", kRecords + "/AA06EA01.csv", "--record", kRecords + "/AA06EA01"};
    const ChildResult table = RunCli(arguments);
    ASSERT_EQ(table.exit, 0) << table.err;
    const std::vector<std::string> lines = Lines(table.out);
    // A heading and two rows at the least.
    ASSERT_GE(lines.size(), 4u) << table.out;
    for (const char* heading : {"記録", "計測震度", "A警報リレー", "B警報リレー", "C解除リレー", "ブザー", "記録動作"})
        EXPECT_TRUE(Contains(lines[0], heading)) << heading;
    EXPECT_TRUE(Contains(lines[1], "AA06EA01.csv  ")) << lines[1];
    EXPECT_TRUE(Contains(lines[2], "AA06EA01  ")) << lines[2];
    for (const std::string& row : {lines[1], lines[2]}) {
        EXPECT_TRUE(Contains(row, "5.15 (震度5強)")) << row;
        EXPECT_TRUE(Contains(row, "使用しない")) << row;  // B and C at the start values
        EXPECT_TRUE(Contains(row, "秒")) << row;
    }
    // The columns line up: each row's intensity starts where its heading does (in a
    // terminal's columns, a Japanese character two wide).
    const auto column = [](const std::string& line, const std::string& part) {
        std::size_t columns = 0;
        for (std::size_t i = 0; i < line.find(part); ++i) {
            const auto byte = static_cast<unsigned char>(line[i]);
            columns += byte < 0x80 ? 1 : (byte & 0xC0) == 0xC0 ? 2 : 0;
        }
        return columns;
    };
    EXPECT_EQ(column(lines[1], "5.15"), column(lines[0], "計測震度"));
    EXPECT_EQ(column(lines[2], "5.15"), column(lines[0], "計測震度"));

    // With --json several records come back as an array holding one object per record, not as one
    // timeline.
    std::vector<std::string> asJson = arguments;
    asJson.push_back("--json");
    const ChildResult json = RunCli(asJson);
    ASSERT_EQ(json.exit, 0) << json.err;
    const nlohmann::json records = nlohmann::json::parse(json.out, nullptr, false);
    ASSERT_TRUE(records.is_array()) << json.out;
    ASSERT_EQ(records.size(), 2u);
    for (const nlohmann::json& record : records) {
        EXPECT_EQ(record["record"]["intensity"], 5.15);
        EXPECT_TRUE(record["first_on"]["A"].is_number());
        // B is unused at the start values, so it has no first switch-on.
        EXPECT_TRUE(record["first_on"]["B"].is_null());
    }
}

TEST_F(PreviewCli, RefusesARecordItCannotPreview)
{
    const std::string start = Put("start.csv", StartFile());
    const std::string record = kRecords + "/AA06EA01.csv";
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // Refusals: a record beside --course, -o with more than one record, a settings file given as a
    // record, a data line with two values, and an empty component file.
    const std::vector<Case> cases = {
        {{"preview", start, "--record", record, "--course", "本震と余震"}, "同時に使えません"},
        {{"preview", start, "--record", record, "--record", record, "-o", "out.svg"}, "-o は --record が1つのときだけ"},
        {{"preview", start, "--record", start}, "start.csv: 強震記録ではありません"},
        {{"preview", start, "--record", Put("ragged.csv", " SAMPLING RATE= 100Hz\n UNIT = gal\n NS,EW,UD\n1,2\n")},
         "ragged.csv:4: NS、EW、UD の3つの加速度の行ではありません"},
        {{"preview", start, "--record", record, "--record", Put("none.NS", "")}, "none.NS: "},
    };
    for (const Case& c : cases)
        ExpectRefused(c.arguments, c.message);
    // A copy inside the fixture's folder, so that -o can name the very file being read; the
    // command must refuse it.
    const std::string copy = Put("copy.csv", FileText(record));
    ExpectRefused({"preview", start, "--record", copy, "-o", copy}, "は読み込む地震記録のファイル");
    // The extensionless path names a record, and -o naming copy.UD beside it points at a file that
    // record would read, so it is refused the same way.
    ExpectRefused({"preview", start, "--record", (folder_ / "copy").string(), "-o", Put("copy.UD", "x")},
                  "は読み込む地震記録のファイル");
}

bool IsUtf8(std::string_view text)
{
    // length is set in the condition and removed in the increment; a zero length marks bytes that
    // start no valid character and ends the walk. Empty text counts as valid.
    for (std::size_t length = 0; !text.empty(); text.remove_prefix(length))
        if ((length = platform::Utf8CharacterLength(text)) == 0)
            return false;
    return true;
}

// A course file's name is the course's name, and a file's name need not be UTF-8: the JSON
// and the SVG stay valid UTF-8, and the terminal gets no byte of the name that could steer it.
TEST_F(PreviewCli, ACourseFileNamedInBytesThatAreNoUtf8GivesValidOutput)
{
    const std::string start = Put("start.csv", StartFile());
    // The name holds a 0xFF byte, which is no UTF-8, and the control bytes ESC and BEL.
    const std::string course = Put("course-\xFF\x1B]0;title\x07.csv", "0.0,5.0\n0.1,5.0\n");

    const ChildResult json = RunCli({"preview", start, "--course-file", course, "--json"});
    ASSERT_EQ(json.exit, 0) << json.err;
    const nlohmann::json timeline = nlohmann::json::parse(json.out, nullptr, false);
    ASSERT_FALSE(timeline.is_discarded()) << json.out;
    // The parsed string holds the ESC again, since JSON escapes it only in transit; the 0xFF has
    // become U+FFFD.
    EXPECT_TRUE(Contains(timeline["course"].get<std::string>(), "course-\xEF\xBF\xBD\x1B]0;title"))
        << "the byte that is no UTF-8 stands as U+FFFD; JSON escapes the controls";

    const ChildResult text = RunCli({"preview", start, "--course-file", course, "-o", "out.svg"});
    ASSERT_EQ(text.exit, 0) << text.err;
    // On the terminal each such byte is written as a \x escape, so no raw ESC reaches it.
    EXPECT_TRUE(Contains(text.out, "course-\\xFF\\x1B]0;title\\x07.csv")) << text.out;
    EXPECT_FALSE(Contains(text.out, "\x1B")) << text.out;
    const std::string svg = FileText(folder_ / "out.svg");
    EXPECT_TRUE(IsUtf8(svg));
    // In the SVG the 0xFF, the ESC and the BEL each become U+FFFD.
    EXPECT_TRUE(Contains(svg, "course-\xEF\xBF\xBD\xEF\xBF\xBD]0;title\xEF\xBF\xBD.csv"))
        << "XML allows neither the byte nor the controls";
}

// What the user gave or a course file holds is quoted in the messages, never sent raw to the
// terminal.
TEST_F(PreviewCli, MessagesQuoteCourseNamesAndLinesEscaped)
{
    const std::string start = Put("start.csv", StartFile());
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    };
    // A course name holding an ESC sequence and the C1 control U+009B, and a course line holding
    // ESC and BEL; each expected message shows them as \x escapes.
    const std::vector<Case> cases = {
        {{"preview", start, "--course",
          "\x1B[2J\xC2\x9B"
          "0m"},
         "その揺れはありません: \\x1B[2J\\xC2\\x9B0m"},
        {{"preview", start, "--course-file", Put("bad.csv", "0.0,1.0\n0.1,\x1B]0;title\x07\n")},
         "bad.csv:2: 震度が計測震度 (0.0から9.9、小数1桁まで) ではありません: \\x1B]0;title\\x07"},
    };
    for (const Case& c : cases) {
        const ChildResult result = RunCli(c.arguments);
        // These refusals exit with status 2.
        EXPECT_EQ(result.exit, 2) << c.message;
        EXPECT_TRUE(Contains(result.err, c.message)) << result.err;
        EXPECT_FALSE(Contains(result.err, "\x1B")) << result.err;
        // The check covers the two-byte UTF-8 form of U+009B as well as the single ESC byte.
        EXPECT_FALSE(Contains(result.err, "\xC2\x9B")) << result.err;
    }
}

}  // namespace
}  // namespace quivo::test
