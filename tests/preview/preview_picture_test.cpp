// The preview's picture and its SVG: what must be on it for a reader to trust it.
#include <gtest/gtest.h>

#include <algorithm>

#include "preview/behaviour_assumptions.h"
#include "preview/preview_picture.h"
#include "preview/svg_writer.h"
#include "tests/preview/preview_cases.h"

namespace quivo::test {
namespace {

struct Drawn {
    preview::IntensityCourse course;
    preview::Timeline timeline;
    preview::Picture picture;
};

Drawn DrawCase(const PreviewCase& c)
{
    Drawn drawn{{c.name, Samples(c.course), 0}, {}, {}};
    drawn.timeline = preview::BuildTimeline(CaseValues(c), drawn.course);
    drawn.picture = preview::DrawPreview(CaseValues(c), drawn.course, drawn.timeline);
    return drawn;
}

bool HasText(const preview::Picture& picture, const std::string& part)
{
    return std::any_of(picture.texts.begin(), picture.texts.end(),
                       [&](const preview::Text& text) { return text.text.find(part) != std::string::npos; });
}

TEST(PreviewPicture, LabelsThresholdsLanesSwitchesAndTheLegend)
{
    // A at 4.5, B at 3.0, C at 1.4, recording from 2.5 to 1.0.
    const Drawn drawn = DrawCase({"Labels", {{"BPR", 2}, {"BSI", 30}, {"BRT", 256}, {"CPR", 1}}, kShock, {}, {}});
    const preview::Picture& picture = drawn.picture;
    for (const char* label : {"A警報震度 4.5", "B警報震度 3.0", "C解除震度 1.4", "記録開始震度 2.5", "記録終了震度 1.0",
                              "A警報リレー", "B警報リレー", "C解除リレー", "ブザー", "記録動作", "1.5", "3.5"})
        EXPECT_TRUE(HasText(picture, label)) << label;
    EXPECT_TRUE(HasText(picture, std::string(preview::kEstimateNote)));
    for (const preview::Assumption& assumption : preview::kAssumptions)
        EXPECT_TRUE(HasText(picture, std::string(assumption.text))) << assumption.name;
    EXPECT_TRUE(HasText(picture, "震度4.5以上が1秒継続"));
    EXPECT_GT(picture.height, 0);
}

TEST(PreviewPicture, SharesALineBetweenThresholdsOfOneValue)
{
    // At the start values B's threshold and the recording start are both 2.5.
    const Drawn drawn = DrawCase({"Shared", {}, kShock, {}, {}});
    EXPECT_TRUE(HasText(drawn.picture, "B警報震度・記録開始震度 2.5"));
}

TEST(PreviewPicture, DrawsAStopButtonBarToTheEndAndAnUnusedLaneEmpty)
{
    const Drawn drawn = DrawCase({"StopButton", {}, kShock, {}, {}});
    // A and the buzzer wait for the stop button: two bars, both to the axis's right end.
    ASSERT_EQ(drawn.picture.rectangles.size(), 3u);  // A, the buzzer, recording
    const auto right = [](const preview::Rectangle& r) { return r.x + r.width; };
    EXPECT_DOUBLE_EQ(right(drawn.picture.rectangles[0]), right(drawn.picture.rectangles[1]));
    EXPECT_GT(right(drawn.picture.rectangles[0]), right(drawn.picture.rectangles[2]));
    EXPECT_TRUE(HasText(drawn.picture, "停止ボタンまでON"));
    EXPECT_TRUE(HasText(drawn.picture, "使用しない"));
}

TEST(PreviewSvg, IsOneDocumentWithEveryShapeAndEscapedText)
{
    Drawn drawn = DrawCase({"Svg", {}, kShock, {}, {}});
    drawn.picture.texts.push_back({{1, 2}, "a<b&c", {}, 12, preview::Text::Anchor::End, false});
    const std::string svg = preview::SvgDocument(drawn.picture);
    EXPECT_TRUE(svg.starts_with("<?xml"));
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
    const auto count = [&](const std::string& part) {
        std::size_t n = 0;
        for (std::size_t at = svg.find(part); at != std::string::npos; at = svg.find(part, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("<text "), drawn.picture.texts.size());
    EXPECT_EQ(count("<polyline "), drawn.picture.lines.size());
    EXPECT_EQ(count("<rect "), drawn.picture.rectangles.size() + 1);  // and the white ground
    EXPECT_NE(svg.find(">a&lt;b&amp;c</text>"), std::string::npos);
    EXPECT_NE(svg.find("text-anchor=\"end\""), std::string::npos);
}

}  // namespace
}  // namespace quivo::test
