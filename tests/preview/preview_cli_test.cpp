// quivo-cli preview as a process: the model's case table through --json, the SVG it
// writes, and the files and names it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/system_text/utf8_text.h"
#include "tests/cli/cli_folder_test.h"
#include "tests/preview/preview_cases.h"

namespace quivo::test {
namespace {

using nlohmann::json;

class PreviewCli : public CliFolderTest {
protected:
    std::string SettingsFile(const PreviewCase& c)
    {
        return Put("settings.csv", settings::SettingsValuesText(CaseValues(c)));
    }

    std::string CourseFile(const Runs& runs)
    {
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
    if (!timeline["used"][key].get<bool>())
        return "unused";
    std::string text;
    for (const json& interval : timeline["lanes"][key]) {
        const auto seconds = [](const json& value) {
            const long long tenths = std::llround(value.get<double>() * 10);
            return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
        };
        text += (text.empty() ? "" : " ") + seconds(interval["on"]) + "-" +
                (interval["off"].is_null() ? "" : seconds(interval["off"]));
    }
    return text;
}

TEST_F(PreviewCli, GivesEveryModelCaseAsJson)
{
    for (const PreviewCase& c : kPreviewCases) {
        SCOPED_TRACE(c.name);
        const ChildResult result =
            RunCli({"preview", SettingsFile(c), "--course-file", CourseFile(c.course), "--json"});
        ASSERT_EQ(result.exit, 0) << result.err;
        const json timeline = json::parse(result.out, nullptr, false);
        ASSERT_FALSE(timeline.is_discarded()) << result.out;
        const std::array<const char*, 5> keys = {"A", "B", "C", "buzzer", "recording"};
        for (std::size_t lane = 0; lane < keys.size(); ++lane)
            EXPECT_EQ(LaneOf(timeline, keys[lane]), c.lanes[lane]) << keys[lane];
        std::string relays;
        for (const json& relay : timeline["event"]["relays"])
            relays += relay.get<std::string>();
        const long long max = std::llround(timeline["event"]["max"].get<double>() * 10);
        EXPECT_EQ(std::to_string(max / 10) + "." + std::to_string(max % 10) + " " + (relays.empty() ? "-" : relays),
                  c.event);
        EXPECT_EQ(timeline["assumptions"].size(), 10u);
    }
}

TEST_F(PreviewCli, NamesTheCausesAndTheStopButtonInJson)
{
    const ChildResult result = RunCli({"preview", Put("start.csv", StartFile()), "--json"});
    ASSERT_EQ(result.exit, 0) << result.err;
    const json timeline = json::parse(result.out, nullptr, false);
    const json& a = timeline["lanes"]["A"].at(0);
    EXPECT_EQ(a["on_cause"], "震度4.5以上が1秒継続");
    EXPECT_TRUE(a["off"].is_null());
    EXPECT_EQ(a["off_cause"], "停止ボタン");
    EXPECT_EQ(timeline["course"], "短く強い揺れ");
}

TEST_F(PreviewCli, WritesTheSvgAndTellsIt)
{
    const ChildResult result =
        RunCli({"preview", Put("start.csv", StartFile()), "--course", "本震と余震", "-o", "out.svg"});
    ASSERT_EQ(result.exit, 0) << result.err;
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
    const std::vector<Case> cases = {
        {{"preview", start, "--course", "大地震"}, "その時刻歴はありません: 大地震"},
        {{"preview", start, "--course-file", Put("bad.csv", "0.0,1.0\n0.1,x\n")}, "bad.csv:2: 震度が計測震度"},
        {{"preview", start, "--course", "本震と余震", "--course-file", "c.csv"}, "同時に使えません"},
        {{"preview", Put("ajt.csv", StartFile("AJT", "15"))}, "ajt.csv: "},
        {{"preview", Put("short.csv", "ASI,45\n")}, "short.csv: "},
    };
    for (const Case& c : cases)
        ExpectRefused(c.arguments, c.message);
}

bool IsUtf8(std::string_view text)
{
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
    const std::string course = Put("course-\xFF\x1B]0;title\x07.csv", "0.0,5.0\n0.1,5.0\n");

    const ChildResult json = RunCli({"preview", start, "--course-file", course, "--json"});
    ASSERT_EQ(json.exit, 0) << json.err;
    const nlohmann::json timeline = nlohmann::json::parse(json.out, nullptr, false);
    ASSERT_FALSE(timeline.is_discarded()) << json.out;
    EXPECT_TRUE(Contains(timeline["course"].get<std::string>(), "course-\xEF\xBF\xBD\x1B]0;title"))
        << "the byte that is no UTF-8 stands as U+FFFD; JSON escapes the controls";

    const ChildResult text = RunCli({"preview", start, "--course-file", course, "-o", "out.svg"});
    ASSERT_EQ(text.exit, 0) << text.err;
    EXPECT_TRUE(Contains(text.out, "course-\\xFF\\x1B]0;title\\x07.csv")) << text.out;
    EXPECT_FALSE(Contains(text.out, "\x1B")) << text.out;
    const std::string svg = FileText(folder_ / "out.svg");
    EXPECT_TRUE(IsUtf8(svg));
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
    const std::vector<Case> cases = {
        {{"preview", start, "--course",
          "\x1B[2J\xC2\x9B"
          "0m"},
         "その時刻歴はありません: \\x1B[2J\\xC2\\x9B0m"},
        {{"preview", start, "--course-file", Put("bad.csv", "0.0,1.0\n0.1,\x1B]0;title\x07\n")},
         "bad.csv:2: 震度が計測震度 (0.0から9.9、小数1桁まで) ではありません: \\x1B]0;title\\x07"},
    };
    for (const Case& c : cases) {
        const ChildResult result = RunCli(c.arguments);
        EXPECT_EQ(result.exit, 2) << c.message;
        EXPECT_TRUE(Contains(result.err, c.message)) << result.err;
        EXPECT_FALSE(Contains(result.err, "\x1B")) << result.err;
        EXPECT_FALSE(Contains(result.err, "\xC2\x9B")) << result.err;
    }
}

}  // namespace
}  // namespace quivo::test
