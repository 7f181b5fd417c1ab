// The preview's picture and its SVG: what must be on it for a reader to trust it, and what
// must not get in the way of reading it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "preview/behaviour_assumptions.h"
#include "preview/preview_picture.h"
#include "preview/svg_writer.h"
#include "preview/text_width.h"
#include "tests/preview/preview_cases.h"
#include "tests/report/demo_values.h"

namespace quivo::test {
namespace {

// A course with the timeline the model builds from it and the picture drawn from both.
struct Drawn {
    preview::IntensityCourse course;
    preview::Timeline timeline;
    preview::Picture picture;
};

Drawn DrawCourse(const settings::SettingsValues& values, preview::IntensityCourse course)
{
    // The course is moved in first and the timeline and picture are built from the stored copy,
    // the picture last because it needs the timeline.
    Drawn drawn{std::move(course), {}, {}};
    drawn.timeline = preview::BuildTimeline(values, drawn.course);
    drawn.picture = preview::DrawPreview(values, drawn.course, drawn.timeline);
    return drawn;
}

Drawn DrawCase(const PreviewCase& c)
{
    // A case's course is named after the case, starts at 0 and carries no record.
    return DrawCourse(CaseValues(c), {c.name, Samples(c.course), 0, {}});
}

bool HasText(const preview::Picture& picture, const std::string& part)
{
    // Matches any text containing part, not only a whole label.
    return std::any_of(picture.texts.begin(), picture.texts.end(),
                       [&](const preview::Text& text) { return text.text.find(part) != std::string::npos; });
}

// Returns the first text containing part, or nullptr; the pointer stays valid while the picture
// lives.
const preview::Text* FindText(const preview::Picture& picture, const std::string& part)
{
    const auto found = std::find_if(picture.texts.begin(), picture.texts.end(), [&](const preview::Text& text) {
        return text.text.find(part) != std::string::npos;
    });
    return found == picture.texts.end() ? nullptr : &*found;
}

// The box a text takes, by the width every painter keeps within: from its ascent above the
// baseline to its descent below.
struct Box {
    // Picture coordinates, with y growing downward as in SVG.
    double left, top, right, bottom;
};

// Start anchors put the left edge at x, Middle centres the width on x, End ends it there.
// Vertically, size 10 at baseline 100 spans 91.5 to 102.
Box BoxOf(const preview::Text& text)
{
    const double width = preview::TextWidth(text.text, text.size, text.bold);
    const double left = text.anchor == preview::Text::Anchor::Start    ? text.at.x
                        : text.anchor == preview::Text::Anchor::Middle ? text.at.x - width / 2
                                                                       : text.at.x - width;
    return {left, text.at.y - text.size * 0.85, left + width, text.at.y + text.size * 0.2};
}

bool Overlap(const Box& a, const Box& b)
{
    // Strict comparisons, so boxes that only touch at an edge do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Every text inside the picture, and none over another.
void ExpectLabelsApartAndInside(const preview::Picture& picture)
{
    // Each pair is compared once, j starting after i; only the left and right edges are checked
    // against the canvas.
    for (std::size_t i = 0; i < picture.texts.size(); ++i) {
        const Box box = BoxOf(picture.texts[i]);
        EXPECT_GE(box.left, 0) << picture.texts[i].text;
        EXPECT_LE(box.right, picture.width) << picture.texts[i].text;
        for (std::size_t j = i + 1; j < picture.texts.size(); ++j)
            EXPECT_FALSE(Overlap(box, BoxOf(picture.texts[j])))
                << "「" << picture.texts[i].text << "」 over 「" << picture.texts[j].text << "」";
    }
}

// Starts from the start values and sets each named parameter; a later pair for the same key wins.
settings::SettingsValues With(std::initializer_list<std::pair<std::string_view, std::int32_t>> changes)
{
    settings::SettingsValues values = settings::kStartValues;
    for (const auto& [key, value] : changes)
        values[*settings::ParameterIndex(key)] = value;
    return values;
}

TEST(PreviewPicture, LabelsThresholdsLanesSwitchesAndTheLegend)
{
    // A at 4.5, B at 3.0, C at 1.4, recording from 2.5 to 1.0.
    const Drawn drawn = DrawCase({"Labels", {{"BPR", 2}, {"BSI", 30}, {"BRT", 256}, {"CPR", 1}}, kShock, {}, {}});
    const preview::Picture& picture = drawn.picture;
    // Both threshold labels and lane names, and 1.5 and 3.5, the times at which the case's bars
    // switch.
    for (const char* label : {"A警報震度 4.5", "B警報震度 3.0", "C解除震度 1.4", "記録開始震度 2.5", "記録終了震度 1.0",
                              "A警報リレー", "B警報リレー", "C解除リレー", "ブザー", "記録動作", "1.5", "3.5"})
        EXPECT_TRUE(HasText(picture, label)) << label;
    // The estimate note and the head of every general assumption must be on the picture; the
    // real-time window is drawn only for a record, as
    // TitlesARecordsCourseWithItsSiteStartAndIntensity checks.
    EXPECT_TRUE(HasText(picture, std::string(preview::kEstimateNote)));
    for (const preview::Assumption& assumption : preview::kAssumptions)
        EXPECT_TRUE(HasText(picture, std::string(assumption.text).substr(0, 30))) << assumption.name;
    EXPECT_FALSE(HasText(picture, std::string(preview::kRealtimeIntensityWindow.text).substr(0, 30)));
    EXPECT_TRUE(HasText(picture, "震度4.5以上が1秒継続"));
    EXPECT_GT(picture.height, 0);
}

TEST(PreviewPicture, NamesEachThresholdOfOneValueApartOnOneLine)
{
    // At the start values B's threshold and the recording start are both 2.5.
    const Drawn drawn = DrawCase({"Shared", {{"BPR", 1}}, kShock, {}, {}});
    EXPECT_TRUE(HasText(drawn.picture, "B警報震度 2.5"));
    EXPECT_TRUE(HasText(drawn.picture, "記録開始震度 2.5"));
    // 4.5, 2.5 and 1.0: a line each.
    const auto thresholdLines = std::count_if(
        drawn.picture.lines.begin(), drawn.picture.lines.end(),
        [](const preview::Line& line) { return line.dashed && line.points[0].y == line.points.back().y; });
    EXPECT_EQ(thresholdLines, 3);
    ExpectLabelsApartAndInside(drawn.picture);
}

TEST(PreviewPicture, DrawsNoThresholdOfAnUnusedGroup)
{
    // A, the buzzer and recording unused; B is released by C's condition, so C's threshold acts.
    const Drawn drawn =
        DrawCourse(With({{"APR", 0}, {"BZC", 0}, {"DPR", 0}, {"BPR", 3}}), {"c", Samples(kShock), 0, {}});
    EXPECT_FALSE(HasText(drawn.picture, "A警報震度 4.5"));
    EXPECT_FALSE(HasText(drawn.picture, "記録開始震度 2.5"));
    EXPECT_FALSE(HasText(drawn.picture, "記録終了震度 1.0"));
    EXPECT_TRUE(HasText(drawn.picture, "B警報震度 2.5"));
    EXPECT_TRUE(HasText(drawn.picture, "C解除震度 1.4"));
    // Setting only BPR to 2, at otherwise start values, leaves C's threshold off the picture.
    EXPECT_FALSE(HasText(DrawCourse(With({{"BPR", 2}}), {"c", Samples(kShock), 0, {}}).picture, "C解除震度 1.4"));
}

// Settings whose labels crowd: thresholds 0.1 apart, all five within 0.4, short bars whose
// on and off times lie close, zero-length bars, bars close to each other, a course's end
// near the axis's end.
TEST(PreviewPicture, KeepsEveryLabelApartAndOnTheCanvas)
{
    // Each settings set is drawn on each course below, nine pictures in all.
    const std::vector<std::pair<const char*, settings::SettingsValues>> crowded = {
        {"ThresholdsATenthApart",
         With({{"ASI", 46}, {"BSI", 45}, {"CSI", 44}, {"DSI", 43}, {"ESI", 42}, {"BPR", 1}, {"CPR", 1}})},
        {"ShortBars", With({{"APR", 2}, {"ART", 13}, {"BPR", 2}, {"BRT", 0}, {"BSI", 45}, {"BZC", 4}, {"BZT", 128}})},
        {"EveryGroupUsed", report::test::kDemoValues},
    };
    // A run is an intensity in tenths and a count of 0.1 s samples: TenMinutes holds
    // 100+300+5000+20+580 = 6000 samples, 600 s.
    const std::vector<std::pair<const char*, Runs>> courses = {
        {"Shock", kShock},
        {"Flicker", {{50, 12}, {0, 3}, {50, 12}, {0, 3}, {50, 12}, {0, 3}, {50, 12}, {0, 10}}},
        {"TenMinutes", {{0, 100}, {60, 300}, {20, 5000}, {60, 20}, {0, 580}}},
    };
    for (const auto& [name, values] : crowded)
        for (const auto& [courseName, runs] : courses) {
            SCOPED_TRACE(std::string(name) + " " + courseName);
            // Every picture must keep all its labels apart and on the canvas, whatever the
            // settings and the course.
            ExpectLabelsApartAndInside(DrawCourse(values, {courseName, Samples(runs), 0, {}}).picture);
        }
}

TEST(PreviewPicture, FitsALongNameOnTheCanvas)
{
    // 200 x's make the name far wider than the canvas; only its end has to survive.
    const std::string name = "/home/installer/地震記録/" + std::string(200, 'x') + "/course.csv";
    const Drawn drawn = DrawCourse(settings::kStartValues, {name, Samples(kShock), 0, {}});
    ExpectLabelsApartAndInside(drawn.picture);
    EXPECT_TRUE(HasText(drawn.picture, "course.csv"));
}

// Grid lines lie under the bars: a gap of 1 s between two bars on a ten-minute axis is not
// covered by a line drawn over the bars.
TEST(PreviewPicture, DrawsTheGridUnderTheBars)
{
    // A on at 2 s for 61 s, off for 1 s, on again: its threshold held for 1 s each time.
    const Runs runs = {{50, 640}, {0, 5400}};
    // The runs hold 640 samples (64 s) at 5.0, then 5400 samples (540 s) at 0.0, an axis of about
    // 604 s.
    const Drawn drawn = DrawCourse(With({{"APR", 2}, {"ART", 61 * 128}}), {"gap", Samples(runs), 0, {}});
    ASSERT_GE(drawn.timeline.Of(preview::Lane::A).size(), 2u);
    ASSERT_FALSE(drawn.picture.grid.empty());
    // The first bar's top and bottom mark the lane band.
    const preview::Rectangle& firstBar = drawn.picture.rectangles.front();
    const double laneTop = firstBar.y;
    const double laneBottom = firstBar.y + firstBar.height;
    for (const preview::Line& line : drawn.picture.lines)
        for (std::size_t i = 1; i < line.points.size(); ++i) {
            const preview::Point& a = line.points[i - 1];
            const preview::Point& b = line.points[i];
            // Only vertical segments reaching into that band count; a horizontal line at the
            // band's height is not flagged.
            const bool crossesBars = std::min(a.y, b.y) < laneBottom && std::max(a.y, b.y) > laneTop;
            EXPECT_FALSE(crossesBars && a.x == b.x) << "a line over the lanes at x " << a.x;
        }
}

TEST(PreviewPicture, DrawsTheCourseAsTheStepsTheModelTakes)
{
    const Drawn drawn = DrawCase({"Steps", {}, {{0, 5}, {50, 30}, {20, 10}}, {}, {}});
    // The course is the line drawn 1.5 wide.
    const auto course = std::find_if(drawn.picture.lines.begin(), drawn.picture.lines.end(),
                                     [](const preview::Line& line) { return line.width == 1.5; });
    ASSERT_NE(course, drawn.picture.lines.end());
    const std::vector<preview::Point>& points = course->points;
    // Flat at 0.0, up at 0.5 s, flat at 5.0, down at 3.5 s, flat at 2.0 to the course's end.
    ASSERT_EQ(points.size(), 6u);
    for (std::size_t i = 1; i < points.size(); ++i)
        EXPECT_TRUE(points[i].x == points[i - 1].x || points[i].y == points[i - 1].y) << i;
    EXPECT_EQ(points[1].x, points[2].x);
    // A smaller y lies higher on the picture, so the course rises here and falls at the next step.
    EXPECT_LT(points[2].y, points[1].y);
    EXPECT_EQ(points[3].x, points[4].x);
    EXPECT_GT(points[4].y, points[3].y);
}

TEST(PreviewPicture, DrawsALongCourseInAFewPointsAPixel)
{
    // 72000 samples, two hours, cycling from 0.0 to 3.0 in steps of 0.5, so nearly every sample
    // changes the level.
    std::vector<int> samples(72000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int>(i % 7) * 5;
    const Drawn drawn = DrawCourse(settings::kStartValues, {"long", samples, 0, {}});
    const auto course = std::find_if(drawn.picture.lines.begin(), drawn.picture.lines.end(),
                                     [](const preview::Line& line) { return line.width == 1.5; });
    ASSERT_NE(course, drawn.picture.lines.end());
    // At most four points per pixel of canvas width, however many samples the course has.
    EXPECT_LE(course->points.size(), 4 * static_cast<std::size_t>(drawn.picture.width));
}

// Tick labels on the time axis: numbers only, below the lanes.
std::vector<double> Ticks(const preview::Picture& picture, double& step)
{
    const preview::Text* title = FindText(picture, "時間 (秒)");
    EXPECT_NE(title, nullptr);
    std::vector<double> ticks;
    for (const preview::Text& text : picture.texts)
        if (title != nullptr && text.at.y == title->at.y - 18 && text.anchor == preview::Text::Anchor::Middle)
            ticks.push_back(std::stod(text.text));
    // The step is the gap between the first two ticks, or 0 with fewer than two.
    step = ticks.size() >= 2 ? ticks[1] - ticks[0] : 0;
    return ticks;
}

bool IsOneTwoFive(double step)
{
    // power is the largest power of ten not above step; the 1e-9 keeps log10 of an exact power
    // such as 100 from flooring one too low. Step 20 gives power 10 and mantissa 2.
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double mantissa = step / power;
    return std::abs(mantissa - 1) < 1e-6 || std::abs(mantissa - 2) < 1e-6 || std::abs(mantissa - 5) < 1e-6;
}

TEST(PreviewPicture, TicksTheTimeAtOneTwoFiveStepsFromSecondsToAWeek)
{
    const settings::SettingsValues quiet = With({{"APR", 0}, {"BZC", 0}, {"DPR", 0}});
    // From 1 s (10 samples) through 3.5 s, 1 min, 10 min, 1 h and 2 h to one week (6048000
    // samples).
    for (std::size_t samples : {10u, 35u, 600u, 6000u, 36000u, 72000u, 6048000u}) {
        SCOPED_TRACE(samples);
        // A flat 2.0 with A, the buzzer and recording off, so only the axis's length changes the
        // labels.
        const Drawn drawn = DrawCourse(quiet, {"span", std::vector<int>(samples, 20), 0, {}});
        double step = 0;
        const std::vector<double> ticks = Ticks(drawn.picture, step);
        ASSERT_GE(ticks.size(), 3u);
        EXPECT_LE(ticks.size(), 11u);
        EXPECT_TRUE(IsOneTwoFive(step)) << step;
        for (std::size_t i = 1; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i] - ticks[i - 1], step, 1e-9);
        ExpectLabelsApartAndInside(drawn.picture);
    }
}

// A course file starting at 100.0 s is drawn, ticked and labelled in its own times.
TEST(PreviewPicture, KeepsACourseFilesOwnTimes)
{
    // A start of 1000 tenths is 100.0 s, so A's switch-on at 1.5 s into the course reads 101.5.
    const Drawn drawn = DrawCourse(settings::kStartValues, {"file.csv", Samples(kShock), 1000, {}});
    double step = 0;
    const std::vector<double> ticks = Ticks(drawn.picture, step);
    ASSERT_FALSE(ticks.empty());
    EXPECT_GE(ticks.front(), 100.0);
    EXPECT_TRUE(HasText(drawn.picture, "101.5"));  // A on, 1.5 s after the course's start
    EXPECT_TRUE(HasText(drawn.picture, "A警報リレー  101.5秒 ON"));
}

TEST(PreviewPicture, SaysWhyAUsedOutputNeverSwitchesOn)
{
    // ASI 55 puts A's threshold at 5.5, above the course's 5.0, so A never switches on and the
    // picture must say why.
    const Drawn drawn = DrawCourse(With({{"ASI", 55}, {"AJT", 30}, {"CPR", 1}, {"DPR", 0}}),
                                   {"weak", Samples({{50, 100}, {0, 10}}), 0, {}});
    EXPECT_TRUE(HasText(drawn.picture, "震度5.5以上が3秒続かない"));
    EXPECT_TRUE(HasText(drawn.picture, "A警報リレーがONにならない"));  // C and the buzzer follow A
    EXPECT_TRUE(HasText(drawn.picture, "A警報リレー  ONにならない (震度5.5以上が3秒続かない)"));
    ExpectLabelsApartAndInside(drawn.picture);
}

TEST(PreviewPicture, MarksASecondSwitchOnAndItsReading)
{
    // The case whose name is the name of the assumption about switching on again.
    const PreviewCase again = *std::find_if(kPreviewCases.begin(), kPreviewCases.end(), [](const PreviewCase& c) {
        return std::string_view(c.name) == preview::kRelaySwitchesOnAgain.name;
    });
    const Drawn drawn = DrawCase(again);
    EXPECT_TRUE(HasText(drawn.picture, "再ON 3.0"));
    // The legend quotes the start of that assumption; substr counts bytes, not characters.
    EXPECT_TRUE(HasText(drawn.picture, "・再ON: " + std::string(preview::kRelaySwitchesOnAgain.text).substr(0, 21)));
    EXPECT_TRUE(HasText(drawn.picture, "3.0秒 再びON"));
    EXPECT_FALSE(HasText(DrawCase({"Once", {}, kShock, {}, {}}).picture, "再ON"));
}

TEST(PreviewPicture, DrawsAStopButtonBarToTheEndWideEnoughToSaySo)
{
    const Drawn drawn = DrawCase({"StopButton", {}, kShock, {}, {}});
    // A and the buzzer wait for the stop button: two bars, both to the axis's right end.
    ASSERT_EQ(drawn.picture.rectangles.size(), 3u);  // A, the buzzer, recording
    const auto right = [](const preview::Rectangle& r) { return r.x + r.width; };
    EXPECT_DOUBLE_EQ(right(drawn.picture.rectangles[0]), right(drawn.picture.rectangles[1]));
    EXPECT_GT(right(drawn.picture.rectangles[0]), right(drawn.picture.rectangles[2]));
    EXPECT_TRUE(HasText(drawn.picture, "使用しない"));

    // Switched on at the course's very end, the bar is still wide enough for its words.
    const Drawn late = DrawCourse(settings::kStartValues, {"late", Samples({{0, 3000}, {50, 10}}), 0, {}});
    const preview::Text* words = FindText(late.picture, "停止ボタンまでON");
    ASSERT_NE(words, nullptr);
    const Box box = BoxOf(*words);
    const preview::Rectangle& bar = late.picture.rectangles.front();
    EXPECT_GE(box.left, bar.x);
    EXPECT_LE(box.right, bar.x + bar.width);
    ExpectLabelsApartAndInside(late.picture);
}

TEST(PreviewPicture, TitlesARecordsCourseWithItsSiteStartAndIntensity)
{
    preview::IntensityCourse course{"records/AA06EA01.csv", Samples(kShock), 0, {}};
    // The intensity 515 is in hundredths and prints as 5.15.
    course.record = preview::CourseRecord{"EA0米子市博労町（旧）", "2000-10-06 13:30:10", 515, "5強"};
    const Drawn drawn = DrawCourse(settings::kStartValues, course);
    EXPECT_TRUE(HasText(drawn.picture, "動作図: EA0米子市博労町（旧）  2000-10-06 13:30:10  計測震度 5.15 (震度5強)"));
    EXPECT_TRUE(HasText(drawn.picture, "記録: records/AA06EA01.csv"));
    EXPECT_TRUE(HasText(drawn.picture, "記録開始 (13:30:10) からの時間 (秒)"));
    EXPECT_TRUE(HasText(drawn.picture, std::string(preview::kRealtimeIntensityWindow.text).substr(0, 30)));
    ExpectLabelsApartAndInside(drawn.picture);
}

TEST(PreviewPicture, NeverSaysTheWordsInstallersDoNotUse)
{
    // Every text on a picture with ART 0 must avoid the two terms.
    const Drawn drawn = DrawCase({"Words", {{"APR", 2}, {"ART", 0}}, kShock, {}, {}});
    for (const preview::Text& text : drawn.picture.texts) {
        EXPECT_EQ(text.text.find("時刻歴"), std::string::npos) << text.text;
        EXPECT_EQ(text.text.find("標本"), std::string::npos) << text.text;
    }
}

TEST(PreviewSvg, IsOneDocumentWithEveryShapeAndEscapedText)
{
    Drawn drawn = DrawCase({"Svg", {}, kShock, {}, {}});
    // An end-anchored text holding < and & checks escaping; the counts below include it.
    drawn.picture.texts.push_back({{1, 2}, "a<b&c", {}, 12, preview::Text::Anchor::End, false});
    const std::string svg = preview::SvgDocument(drawn.picture);
    EXPECT_TRUE(svg.starts_with("<?xml"));
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    const auto count = [&](const std::string& part) {
        std::size_t n = 0;
        // Searching again from at + 1 counts overlapping occurrences too.
        for (std::size_t at = svg.find(part); at != std::string::npos; at = svg.find(part, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("<text "), drawn.picture.texts.size());
    // Grid lines and drawn lines both become polylines, one element each.
    EXPECT_EQ(count("<polyline "), drawn.picture.grid.size() + drawn.picture.lines.size());
    EXPECT_EQ(count("<rect "), drawn.picture.rectangles.size() + 1);  // and the white ground
    EXPECT_NE(svg.find(">a&lt;b&amp;c</text>"), std::string::npos);
    EXPECT_NE(svg.find("text-anchor=\"end\""), std::string::npos);
    // The grid first, under the bars.
    EXPECT_LT(svg.find("<polyline "), svg.find("<rect x="));
}

TEST(TextWidth, WrapsAfterACommaAndFitsALongNameByItsEnd)
{
    // Wrapping at size 10 in a width of 100 breaks after the comma 、, which stays on the first
    // line.
    const std::vector<std::string> lines = preview::WrappedLines("あいうえお、かきくけこさしすせそ", 10, 100);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "あいうえお、");
    EXPECT_EQ(lines[1], "かきくけこさしすせそ");
    EXPECT_EQ(preview::WrappedLines("abc", 10, 100), std::vector<std::string>{"abc"});
    EXPECT_EQ(preview::FittedText("short.csv", 10, 100), "short.csv");
    // A long path keeps its end behind a leading ellipsis and fits the width.
    const std::string fitted = preview::FittedText("/a/very/long/folder/name/record.csv", 10, 100);
    EXPECT_TRUE(fitted.starts_with("…"));
    EXPECT_TRUE(fitted.ends_with("record.csv"));
    EXPECT_LE(preview::TextWidth(fitted, 10), 100);
}

}  // namespace
}  // namespace quivo::test
