// quivo-cli preview as a process: the model's case table through --json, the SVG it
// writes, and the files and names it refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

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

}  // namespace
}  // namespace quivo::test
