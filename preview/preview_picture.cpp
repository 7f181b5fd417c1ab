// The behaviour preview drawn as simple shapes.
#include "preview/preview_picture.h"

#include <algorithm>
#include <map>

#include "preview/behaviour_assumptions.h"
#include "preview/timeline_text.h"
#include "settings/parameter_table.h"

namespace quivo::preview {
namespace {

constexpr double kWidth = 1120;
constexpr double kLeft = 130;            // room for the lane names
constexpr double kRight = kWidth - 200;  // room for the thresholds' names
constexpr double kCourseTop = 84;
constexpr double kCourseHeight = 220;
constexpr double kLaneTop = kCourseTop + kCourseHeight + 28;
constexpr double kLaneHeight = 40;
constexpr double kBarHeight = 16;
constexpr double kLineGap = 18;

constexpr Colour kInk{0x20, 0x20, 0x20};
constexpr Colour kGrid{0xdd, 0xdd, 0xdd};
constexpr Colour kMuted{0x80, 0x80, 0x80};
constexpr Colour kCourseColour{0x20, 0x40, 0x90};
constexpr std::array<Colour, kLanes.size()> kLaneColours = {Colour{0xd0, 0x30, 0x30}, Colour{0xe0, 0x80, 0x10},
                                                            Colour{0x20, 0x80, 0xc0}, Colour{0x90, 0x40, 0xb0},
                                                            Colour{0x30, 0x90, 0x40}};

struct Threshold {
    std::string_view key;
    Colour colour;
};
// The thresholds on the course, coloured as the lane they act on.
constexpr std::array<Threshold, 5> kThresholds = {Threshold{"ASI", kLaneColours[0]}, Threshold{"BSI", kLaneColours[1]},
                                                  Threshold{"CSI", kLaneColours[2]}, Threshold{"DSI", kLaneColours[4]},
                                                  Threshold{"ESI", kLaneColours[4]}};

// Seconds between the time axis's marks: about ten marks on any course.
Tenths MarkStep(Tenths span)
{
    for (Tenths step : {10, 20, 50, 100, 200, 300, 600, 1200, 3000, 6000, 12000, 36000, 72000, 180000, 360000})
        if (span / step <= 12)
            return step;
    return span / 10 + 1;
}

class Drawing {
public:
    Drawing(const settings::SettingsValues& values, const IntensityCourse& course, const Timeline& timeline)
        : values_(values), course_(course), timeline_(timeline),
          span_(std::max<Tenths>(timeline.end + std::max<Tenths>(timeline.end / 20, 10), 10)), top_(TopIntensity())
    {}

    Picture Draw()
    {
        picture_.width = kWidth;
        Title();
        TimeAxis();
        Course();
        Thresholds();
        const double lanesEnd = Lanes();
        double y = Switches(lanesEnd + 34);
        Legend(y + 10);
        return std::move(picture_);
    }

private:
    double X(Tenths t) const { return kLeft + (kRight - kLeft) * static_cast<double>(t) / static_cast<double>(span_); }
    double Y(int intensity) const
    {
        return kCourseTop + kCourseHeight * (1.0 - static_cast<double>(intensity) / static_cast<double>(top_));
    }
    static double LaneY(std::size_t lane) { return kLaneTop + kLaneHeight * static_cast<double>(lane); }
    double LanesBottom() const { return LaneY(kLanes.size()); }

    // The course's scale reaches the next whole intensity above the course and the thresholds.
    int TopIntensity() const
    {
        int top = timeline_.maxIntensity;
        for (const Threshold& threshold : kThresholds)
            top = std::max(top, values_[*settings::ParameterIndex(threshold.key)]);
        return (top / 10 + 1) * 10;
    }

    void Say(double x, double y, std::string text, Colour colour, double size = 12,
             Text::Anchor anchor = Text::Anchor::Start, bool bold = false)
    {
        picture_.texts.push_back({{x, y}, std::move(text), colour, size, anchor, bold});
    }

    void Title()
    {
        Say(16, 24, "動作図: " + course_.name, kInk, 16, Text::Anchor::Start, true);
        Say(16, 46, std::string(kEstimateNote), kLaneColours[0], 12, Text::Anchor::Start, true);
    }

    void TimeAxis()
    {
        const Tenths step = MarkStep(span_);
        const double bottom = LanesBottom();
        for (Tenths t = 0; t <= span_; t += step) {
            picture_.lines.push_back({{{X(t), kCourseTop}, {X(t), bottom}}, kGrid, 1, false});
            Say(X(t), bottom + 16, std::to_string(t / 10), kInk, 11, Text::Anchor::Middle);
        }
        Say(kRight, bottom + 30, "時間 (秒)", kInk, 11, Text::Anchor::End);
        picture_.lines.push_back({{{kLeft, bottom}, {kRight, bottom}}, kInk, 1, false});
        if (timeline_.end > timeline_.courseEnd) {
            // StillAfterCourse: past here the model assumes a still ground.
            const double x = X(timeline_.courseEnd);
            picture_.lines.push_back({{{x, kCourseTop}, {x, bottom}}, kMuted, 1, true});
            Say(x + 4, kCourseTop + 12, "時刻歴の終わり (以後 震度0.0)", kMuted, 11);
        }
    }

    void Course()
    {
        picture_.lines.push_back({{{kLeft, kCourseTop}, {kLeft, kCourseTop + kCourseHeight}}, kInk, 1, false});
        for (int intensity = 0; intensity <= top_; intensity += 10)
            Say(kLeft - 6, Y(intensity) + 4, TenthsText(intensity), kInk, 11, Text::Anchor::End);
        Say(kLeft - 6, kCourseTop - 8, "震度", kInk, 11, Text::Anchor::End);
        Line course{{}, kCourseColour, 1.5, false};
        for (std::size_t i = 0; i < course_.samples.size(); ++i)
            course.points.push_back({X(static_cast<Tenths>(i)), Y(course_.samples[i])});
        picture_.lines.push_back(std::move(course));
    }

    // Thresholds of one value share a line and a label.
    void Thresholds()
    {
        std::map<int, std::pair<std::string, Colour>> byValue;
        for (const Threshold& threshold : kThresholds) {
            const std::size_t index = *settings::ParameterIndex(threshold.key);
            auto& [label, colour] = byValue[values_[index]];
            label += (label.empty() ? "" : "・") + std::string(settings::kParameters[index].field);
            colour = label.find("・") == std::string::npos ? threshold.colour : kInk;
        }
        for (const auto& [value, labelled] : byValue) {
            const double y = Y(value);
            picture_.lines.push_back({{{kLeft, y}, {kRight, y}}, labelled.second, 1, true});
            Say(kRight + 6, y + 4, labelled.first + " " + TenthsText(value), labelled.second, 11);
        }
    }

    double Lanes()
    {
        for (Lane lane : kLanes) {
            const std::size_t i = static_cast<std::size_t>(lane);
            const double top = LaneY(i);
            const double barTop = top + kLaneHeight - kBarHeight - 4;
            picture_.lines.push_back({{{kLeft, top + kLaneHeight}, {kRight, top + kLaneHeight}}, kGrid, 1, false});
            Say(kLeft - 8, barTop + 13, std::string(LaneLabel(lane)), kInk, 12, Text::Anchor::End, true);
            if (!timeline_.Used(lane)) {
                Say(kLeft + 8, barTop + 13, "使用しない", kMuted, 12);
                continue;
            }
            for (const Interval& interval : timeline_.Of(lane)) {
                const double left = X(interval.on);
                const double right = X(interval.off.value_or(span_));
                picture_.rectangles.push_back({left, barTop, std::max(right - left, 2.0), kBarHeight, kLaneColours[i]});
                Say(left, barTop - 3, TenthsText(interval.on), kInk, 10, Text::Anchor::Middle);
                if (interval.off)
                    Say(right, barTop - 3, TenthsText(*interval.off), kInk, 10, Text::Anchor::Middle);
                else
                    Say(right - 4, barTop + 12, "停止ボタンまでON", {0xff, 0xff, 0xff}, 10, Text::Anchor::End);
            }
        }
        return LanesBottom();
    }

    // Every switch with its cause, lane by lane.
    double Switches(double y)
    {
        Say(16, y, "切り替わりとその理由", kInk, 12, Text::Anchor::Start, true);
        for (Lane lane : kLanes) {
            for (const Interval& interval : timeline_.Of(lane)) {
                y += kLineGap;
                Say(24, y, IntervalText(lane, interval), kInk, 11);
            }
        }
        y += kLineGap;
        Say(24, y, EventText(timeline_), kInk, 11);
        return y + kLineGap;
    }

    void Legend(double y)
    {
        Say(16, y, "前提 (装置の規則で決まっていない点をこう読みました)", kInk, 12, Text::Anchor::Start, true);
        for (const Assumption& assumption : kAssumptions) {
            y += kLineGap;
            Say(24, y, "・" + std::string(assumption.text), kInk, 11);
        }
        picture_.height = y + 16;
    }

    const settings::SettingsValues& values_;
    const IntensityCourse& course_;
    const Timeline& timeline_;
    Tenths span_;
    int top_;
    Picture picture_;
};

}  // namespace

Picture DrawPreview(const settings::SettingsValues& values, const IntensityCourse& course, const Timeline& timeline)
{
    return Drawing(values, course, timeline).Draw();
}

}  // namespace quivo::preview
