// The behaviour preview drawn as simple shapes.
#include "preview/preview_picture.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "preview/behaviour_assumptions.h"
#include "preview/text_width.h"
#include "preview/timeline_text.h"
#include "settings/parameter_table.h"

namespace quivo::preview {
namespace {

// The picture fits beside the course list in a window on a 1366 × 768 screen.
constexpr double kWidth = 1000;
constexpr double kMargin = 16;
constexpr double kLeft = 120;            // room for the lane names
constexpr double kRight = kWidth - 160;  // room for the thresholds' names
// The height of the intensity plot; Y maps intensities 0..top_ onto it.
constexpr double kCourseHeight = 220;
// The vertical step from one lane to the next in LaneY.
constexpr double kLaneHeight = 40;
constexpr double kBarHeight = 16;
// The baseline step between text lines in the switch list and the legend.
constexpr double kLineGap = 18;
constexpr double kThresholdLabelGap = 13;  // between two thresholds' names
constexpr double kLabelSpace = 4;          // between two labels of one lane

// Font sizes, also passed to TextWidth so that measured widths match the drawn text.
constexpr double kTitleSize = 16;
constexpr double kHeadingSize = 12;
constexpr double kTextSize = 11;
constexpr double kBarLabelSize = 10;

constexpr Colour kInk{0x20, 0x20, 0x20};
constexpr Colour kGrid{0xdd, 0xdd, 0xdd};
constexpr Colour kMuted{0x80, 0x80, 0x80};
constexpr Colour kWhite{0xff, 0xff, 0xff};
constexpr Colour kCourseColour{0x20, 0x40, 0x90};
// Indexed by the lane's numeric value in LaneColour, one colour per lane.
constexpr std::array<Colour, kLanes.size()> kLaneColours = {Colour{0xd0, 0x30, 0x30}, Colour{0xe0, 0x80, 0x10},
                                                            Colour{0x20, 0x80, 0xc0}, Colour{0x90, 0x40, 0xb0},
                                                            Colour{0x30, 0x90, 0x40}};

// Written inside a bar with no off time. Span widens the axis until this text fits in such a bar.
constexpr std::string_view kStopButtonWords = "停止ボタンまでON";
// Prefixes the on time of an interval marked again, and marks the matching assumption in the
// legend.
constexpr std::string_view kAgainWords = "再ON";

struct Threshold {
    std::string_view key;
    Lane lane;  // the lane it acts on, whose colour it takes
};
// DSI and ESI both act on the recording lane, so both take its colour and are drawn while it is
// used.
constexpr std::array<Threshold, 5> kThresholds = {Threshold{"ASI", Lane::A}, Threshold{"BSI", Lane::B},
                                                  Threshold{"CSI", Lane::C}, Threshold{"DSI", Lane::Recording},
                                                  Threshold{"ESI", Lane::Recording}};

Colour LaneColour(Lane lane)
{
    return kLaneColours[static_cast<std::size_t>(lane)];
}

int ValueOf(const settings::SettingsValues& values, std::string_view key)
{
    // The key must be in the parameter table, because the optional index is dereferenced without a
    // check.
    return values[*settings::ParameterIndex(key)];
}

// A group's thresholds are drawn while the group is used; C's release threshold also while A
// or B is released by it (code 3).
bool ThresholdActs(const Threshold& threshold, const settings::SettingsValues& values, const Timeline& timeline)
{
    // A threshold of A, B or the recording lane is drawn exactly while its own lane is used.
    if (threshold.lane != Lane::C)
        return timeline.Used(threshold.lane);
    constexpr int kReleasedByC = 3;
    return timeline.Used(Lane::C) || (timeline.Used(Lane::A) && ValueOf(values, "APR") == kReleasedByC) ||
           (timeline.Used(Lane::B) && ValueOf(values, "BPR") == kReleasedByC);
}

// "12.5" below a second's step, "12" from it on.
std::string TickText(Tenths t, Tenths step)
{
    // A step that is a whole number of seconds writes whole seconds: t 120 with step 20 gives
    // "12", while step 5 writes TenthsText, as in "12.5".
    return step % 10 == 0 ? std::to_string(t / 10) : TenthsText(t);
}

// The first multiple of `step` at or after `t`.
Tenths FirstTick(Tenths t, Tenths step)
{
    // Works for negative t as well. t -3 with step 5 gives rest 2 and tick 0; t 7 with step 5
    // gives rest 2 and tick 10.
    const Tenths rest = ((t % step) + step) % step;
    return rest == 0 ? t : t + step - rest;
}

/// The labels of one row, kept apart: each takes the first of its places that meets none
/// placed before, or none at all (the list of switches below the lanes has every time).
class LabelRow {
public:
    // A candidate position: x is the text's left edge, centre or right edge according to the
    // anchor.
    struct Place {
        double x;
        Text::Anchor anchor;
    };

    explicit LabelRow(std::vector<Text>& texts) : texts_(texts) {}

    // Tries the places in order and keeps the first that fits; a text that fits none is not drawn.
    void Put(std::initializer_list<Place> places, double y, std::string text, Colour colour, double size)
    {
        const double width = TextWidth(text, size);
        for (const Place& place : places) {
            const double left = place.anchor == Text::Anchor::Start    ? place.x
                                : place.anchor == Text::Anchor::Middle ? place.x - width / 2
                                                                       : place.x - width;
            const double right = left + width;
            const bool free = std::none_of(taken_.begin(), taken_.end(), [&](const auto& span) {
                // Spans closer than kLabelSpace count as overlapping, so labels keep at least 4 px
                // apart.
                return left < span.second + kLabelSpace && span.first < right + kLabelSpace;
            });
            // A place must also lie wholly within the picture's width.
            if (free && left >= 0 && right <= kWidth) {
                taken_.emplace_back(left, right);
                texts_.push_back({{place.x, y}, std::move(text), colour, size, place.anchor, false});
                return;
            }
        }
    }

private:
    std::vector<Text>& texts_;
    // The horizontal spans already placed in this row; Lanes builds a fresh row for each lane.
    std::vector<std::pair<double, double>> taken_;
};

class Drawing {
public:
    // span_ and top_ are computed here from values_, course_ and timeline_. This relies on those
    // three members being declared, and so initialised, before span_ and top_.
    Drawing(const settings::SettingsValues& values, const IntensityCourse& course, const Timeline& timeline)
        : values_(values), course_(course), timeline_(timeline), span_(Span()), top_(TopIntensity())
    {}

    // The order matters. Title sets courseTop_, which X, Y and LaneY use; TimeAxis, Course and
    // Thresholds need span_ and top_; Switches starts below the lanes; Legend sets the height.
    // picture_ is moved out, so Draw is meant for one call.
    Picture Draw()
    {
        picture_.width = kWidth;
        courseTop_ = Title() + 30;
        TimeAxis();
        Course();
        Thresholds();
        Lanes();
        const double y = Switches(LanesBottom() + 52);
        Legend(y + 10);
        return std::move(picture_);
    }

private:
    // Maps tenths 0..span_ onto kLeft..kRight: with span_ 200, t 100 gives 120 + 720 × 0.5 = 480.
    double X(Tenths t) const { return kLeft + (kRight - kLeft) * static_cast<double>(t) / static_cast<double>(span_); }
    double Y(int intensity) const
    {
        // top_ sits at courseTop_ and 0 at its bottom: with top_ 60, intensity 30 falls 110 px
        // below courseTop_.
        return courseTop_ + kCourseHeight * (1.0 - static_cast<double>(intensity) / static_cast<double>(top_));
    }
    double LaneY(std::size_t lane) const
    {
        // Lanes start 28 px below the intensity plot; LaneY of the lane count gives the bottom
        // edge of the last lane.
        return courseTop_ + kCourseHeight + 28 + kLaneHeight * static_cast<double>(lane);
    }
    double LanesBottom() const { return LaneY(kLanes.size()); }

    // The axis runs a little past the last switch; further when a bar that waits for the stop
    // button would be too short to say so.
    Tenths Span() const
    {
        // The end plus 5%, or at least 1 s, and never under 10 tenths: end 300 gives 315, and end
        // 100 gives 110.
        Tenths span = std::max<Tenths>(timeline_.end + std::max<Tenths>(timeline_.end / 20, 10), 10);
        const double width = kRight - kLeft;
        const double needed = TextWidth(kStopButtonWords, kBarLabelSize) + 8;
        // An open bar runs from X(on) to kRight, which is width × (1 − on/span) long. Keeping that
        // at least `needed` requires span ≥ on × width / (width − needed), rounded up, plus one
        // tenth.
        for (const std::vector<Interval>& lane : timeline_.lanes)
            for (const Interval& interval : lane)
                if (!interval.off)
                    span = std::max(span, static_cast<Tenths>(
                                              std::ceil(static_cast<double>(interval.on) * width / (width - needed))) +
                                              1);
        return span;
    }

    // The course's scale reaches the next whole intensity above the course and the thresholds drawn.
    int TopIntensity() const
    {
        int top = timeline_.maxIntensity;
        for (const Threshold& threshold : kThresholds)
            if (ThresholdActs(threshold, values_, timeline_))
                top = std::max(top, ValueOf(values_, threshold.key));
        // Rounds up to the next whole intensity strictly above: 51 and 50 both give 60.
        return (top / 10 + 1) * 10;
    }

    void Say(double x, double y, std::string text, Colour colour, double size = kTextSize,
             Text::Anchor anchor = Text::Anchor::Start, bool bold = false)
    {
        picture_.texts.push_back({{x, y}, std::move(text), colour, size, anchor, bold});
    }

    // The title, a record's own line and the estimate's note; the last line's baseline.
    double Title()
    {
        const double width = kWidth - 2 * kMargin;
        double y = 24;
        if (course_.record) {
            Say(kMargin, y, FittedText("動作図: " + RecordText(*course_.record), kTitleSize, width, true), kInk,
                kTitleSize, Text::Anchor::Start, true);
            y += 20;
            Say(kMargin, y, FittedText("記録: " + course_.name, kTextSize, width), kInk);
        } else {
            Say(kMargin, y, FittedText("動作図: " + course_.name, kTitleSize, width, true), kInk, kTitleSize,
                Text::Anchor::Start, true);
        }
        y += 20;
        // The estimate note is always the last title line, drawn in lane A's colour.
        Say(kMargin, y, std::string(kEstimateNote), LaneColour(Lane::A), kHeadingSize, Text::Anchor::Start, true);
        // The returned baseline is 44 without a record and 64 with one.
        return y;
    }

    // Ticks at 1, 2 or 5 times a power of ten tenths, as few as keep their labels apart and
    // at most ten.
    Tenths TickStep() const
    {
        // The label width is measured on the last time on the axis. The loop tries 1, 2, 5, 10,
        // 20, 50 tenths and so on; it ends because spacing grows and the tick count falls as the
        // step grows.
        const Tenths last = course_.fileStart + span_;
        for (Tenths power = 1;; power *= 10) {
            for (Tenths step : {power, 2 * power, 5 * power}) {
                const double spacing = (kRight - kLeft) * static_cast<double>(step) / static_cast<double>(span_);
                const double label = TextWidth(TickText(last, step), kTextSize) + 12;
                // With span_ 315, steps up to 20 give more than ten ticks; step 50 gives six,
                // spaced about 114 px apart.
                if (span_ / step <= 10 && spacing >= label)
                    return step;
            }
        }
    }

    std::string AxisTitle() const
    {
        if (!course_.record)
            return "時間 (秒)";
        // "2000-10-06 13:30:10" gives "13:30:10". With no space, npos + 1 wraps to 0 and the whole
        // text is kept.
        const std::string& start = course_.record->start;
        return "記録開始 (" + start.substr(start.find(' ') + 1) + ") からの時間 (秒)";
    }

    void TimeAxis()
    {
        const double bottom = LanesBottom();
        const Tenths step = TickStep();
        // Ticks fall on the file's own times and are placed at t − fileStart. With fileStart 125
        // and step 50, the first tick is "15" at X(25).
        for (Tenths t = FirstTick(course_.fileStart, step); t <= course_.fileStart + span_; t += step) {
            const double x = X(t - course_.fileStart);
            picture_.grid.push_back({{{x, courseTop_}, {x, bottom}}, kGrid, 1, false});
            Say(x, bottom + 16, TickText(t, step), kInk, kTextSize, Text::Anchor::Middle);
        }
        Say(kRight, bottom + 34, AxisTitle(), kInk, kTextSize, Text::Anchor::End);
        picture_.lines.push_back({{{kLeft, bottom}, {kRight, bottom}}, kInk, 1, false});
        if (timeline_.end > timeline_.courseEnd) {
            // StillAfterCourse: past here the model assumes a still ground.
            const double x = X(timeline_.courseEnd);
            picture_.grid.push_back({{{x, courseTop_}, {x, bottom}}, kMuted, 1, true});
            const std::string words = std::string(course_.record ? "記録の終わり" : "揺れの終わり") + " (以後 震度0.0)";
            // The words go right of the marker when they end before kRight, otherwise they end at
            // its left.
            const bool fitsRight = x + 4 + TextWidth(words, kTextSize) <= kRight;
            Say(fitsRight ? x + 4 : x - 4, courseTop_ + 12, words, kMuted, kTextSize,
                fitsRight ? Text::Anchor::Start : Text::Anchor::End);
        }
    }

    // The course as the model takes it: each sample holds for 0.1 s. Where a pixel holds
    // several samples, it draws their range.
    Line CourseSteps() const
    {
        Line line{{}, kCourseColour, 1.5, false};
        const std::vector<int>& samples = course_.samples;
        // Skips a point equal to the previous one, so that runs and joins add no repeated points.
        const auto add = [&](double x, double y) {
            if (line.points.empty() || line.points.back().x != x || line.points.back().y != y)
                line.points.push_back({x, y});
        };
        const double sampleWidth = (kRight - kLeft) / static_cast<double>(span_);
        for (std::size_t i = 0; i < samples.size();) {
            const double x = X(static_cast<Tenths>(i));
            std::size_t end = i + 1;
            // At a pixel or more per sample, a run of equal samples becomes one level stroke.
            // Samples 10, 10, 20 give the points (X(0),Y(10)), (X(2),Y(10)), (X(2),Y(20)),
            // (X(3),Y(20)).
            if (sampleWidth >= 1) {
                while (end < samples.size() && samples[end] == samples[i])
                    ++end;
                add(x, Y(samples[i]));
                add(X(static_cast<Tenths>(end)), Y(samples[i]));
            } else {
                // Otherwise the samples whose X share one whole pixel are drawn as one vertical
                // stroke through their first, highest, lowest and last values.
                while (end < samples.size() && std::floor(X(static_cast<Tenths>(end))) == std::floor(x))
                    ++end;
                const auto [low, high] = std::minmax_element(samples.begin() + static_cast<std::ptrdiff_t>(i),
                                                             samples.begin() + static_cast<std::ptrdiff_t>(end));
                add(x, Y(samples[i]));
                add(x, Y(*high));
                add(x, Y(*low));
                add(x, Y(samples[end - 1]));
                // The last group is carried on to where the course ends.
                if (end == samples.size())
                    add(X(static_cast<Tenths>(end)), Y(samples[end - 1]));
            }
            i = end;
        }
        return line;
    }

    void Course()
    {
        picture_.lines.push_back({{{kLeft, courseTop_}, {kLeft, courseTop_ + kCourseHeight}}, kInk, 1, false});
        // One label per whole intensity from 0 to top_.
        for (int intensity = 0; intensity <= top_; intensity += 10)
            Say(kLeft - 6, Y(intensity) + 4, TenthsText(intensity), kInk, kTextSize, Text::Anchor::End);
        Say(kLeft - 6, courseTop_ - 8, "震度", kInk, kTextSize, Text::Anchor::End);
        picture_.lines.push_back(CourseSteps());
    }

    // One line for each value, coloured as its lane (in ink when groups share it); each
    // threshold its own name beside it, moved apart from the others when they are close, with
    // a short stroke back to its line.
    void Thresholds()
    {
        struct Label {
            double lineY;
            std::string text;
            Colour colour;
        };
        std::vector<Label> labels;
        // Thresholds of equal value share one dashed line; the map's keys run upward by value.
        std::map<int, std::vector<Lane>> lanesOfValue;
        for (const Threshold& threshold : kThresholds) {
            if (!ThresholdActs(threshold, values_, timeline_))
                continue;
            const std::size_t index = *settings::ParameterIndex(threshold.key);
            const int value = values_[index];
            labels.push_back({Y(value), std::string(settings::kParameters[index].field) + " " + TenthsText(value),
                              LaneColour(threshold.lane)});
            lanesOfValue[value].push_back(threshold.lane);
        }
        for (const auto& [value, lanes] : lanesOfValue) {
            const Lane first = lanes.front();
            // When all thresholds at a value act on one lane, as DSI and ESI both on the recording
            // lane, the line takes that lane's colour; otherwise ink.
            const bool oneLane = std::all_of(lanes.begin(), lanes.end(), [first](Lane lane) { return lane == first; });
            picture_.lines.push_back(
                {{{kLeft, Y(value)}, {kRight, Y(value)}}, oneLane ? LaneColour(first) : kInk, 1, true});
        }
        // Sorted from the top of the picture down; the stable sort keeps kThresholds' order for
        // equal values.
        std::stable_sort(labels.begin(), labels.end(),
                         [](const Label& a, const Label& b) { return a.lineY < b.lineY; });
        std::vector<double> baselines(labels.size());
        // The forward pass sets each label 4 px below its line and at least 13 px below the
        // previous label: lines at 100, 105 and 108 give 104, 117 and 130.
        for (std::size_t i = 0; i < labels.size(); ++i)
            baselines[i] = std::max(labels[i].lineY + 4, i == 0 ? 0.0 : baselines[i - 1] + kThresholdLabelGap);
        const double lowest = courseTop_ + kCourseHeight + 4;
        // The backward pass keeps the last label no lower than 4 px under the plot, and lifts
        // earlier labels to keep the 13 px gap.
        for (std::size_t i = labels.size(); i-- > 0;)
            baselines[i] =
                std::min(baselines[i], i + 1 == labels.size() ? lowest : baselines[i + 1] - kThresholdLabelGap);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // A leader stroke is drawn only when a label moved more than 1 px from its line.
            if (std::abs(baselines[i] - (labels[i].lineY + 4)) > 1)
                picture_.lines.push_back(
                    {{{kRight, labels[i].lineY}, {kRight + 6, baselines[i] - 4}}, labels[i].colour, 1, false});
            Say(kRight + 8, baselines[i], std::move(labels[i].text), labels[i].colour);
        }
    }

    void Lanes()
    {
        for (Lane lane : kLanes) {
            const std::size_t i = static_cast<std::size_t>(lane);
            const double top = LaneY(i);
            const double barTop = top + kLaneHeight - kBarHeight - 4;
            picture_.grid.push_back({{{kLeft, top + kLaneHeight}, {kRight, top + kLaneHeight}}, kGrid, 1, false});
            Say(kLeft - 8, barTop + 13, std::string(LaneLabel(lane)), kInk, kHeadingSize, Text::Anchor::End, true);
            if (!timeline_.Used(lane))
                Say(kLeft + 8, barTop + 13, "使用しない", kMuted, kHeadingSize);
            else if (timeline_.Of(lane).empty())
                Say(kLeft + 8, barTop + 13, "ONにならない (" + timeline_.IdleCause(lane) + ")", kMuted, kHeadingSize);
            // A new row per lane, so time labels avoid only the labels of their own lane.
            LabelRow times(picture_.texts);
            for (const Interval& interval : timeline_.Of(lane))
                Bar(lane, interval, barTop, times);
        }
    }

    void Bar(Lane lane, const Interval& interval, double barTop, LabelRow& times)
    {
        const double left = X(interval.on);
        // An interval without an off time runs to the axis end, which Span widened to fit the
        // stop-button words.
        const double right = X(interval.off.value_or(span_));
        // At least 2 px wide, so an interval with equal on and off still shows.
        picture_.rectangles.push_back({left, barTop, std::max(right - left, 2.0), kBarHeight, LaneColour(lane)});
        const double y = barTop - 3;
        const std::string on = TenthsText(course_.fileStart + interval.on);
        // The on time is tried centred on the bar's start, then ending left of it, then starting
        // right of it.
        times.Put({{left, Text::Anchor::Middle}, {left - 2, Text::Anchor::End}, {left + 2, Text::Anchor::Start}}, y,
                  interval.again ? std::string(kAgainWords) + " " + on : on, kInk, kBarLabelSize);
        // An open bar carries the stop-button words inside it; an interval whose off equals its on
        // gets no second time.
        if (!interval.off)
            Say(right - 4, barTop + 12, std::string(kStopButtonWords), kWhite, kBarLabelSize, Text::Anchor::End);
        else if (*interval.off != interval.on)
            times.Put({{right, Text::Anchor::Middle}, {right + 2, Text::Anchor::Start}, {right - 2, Text::Anchor::End}},
                      y, TenthsText(course_.fileStart + *interval.off), kInk, kBarLabelSize);
    }

    // Every switch with its cause lane by lane, and why a used lane never switched.
    double Switches(double y)
    {
        Say(kMargin, y, "切り替わりとその理由", kInk, kHeadingSize, Text::Anchor::Start, true);
        const auto line = [&](std::string text) {
            y += kLineGap;
            Say(kMargin + 8, y, FittedText(text, kTextSize, kWidth - 2 * kMargin - 8), kInk);
        };
        for (Lane lane : kLanes) {
            for (const Interval& interval : timeline_.Of(lane))
                line(IntervalText(lane, interval, course_.fileStart));
            // A lane's idle reason is listed only when IdleCause gives one.
            if (!timeline_.IdleCause(lane).empty())
                line(IdleText(lane, timeline_));
        }
        line(EventText(timeline_));
        // The baseline below the last line, where Draw starts the legend after 10 px more.
        return y + kLineGap;
    }

    bool SwitchesOnAgain() const
    {
        return std::any_of(timeline_.lanes.begin(), timeline_.lanes.end(), [](const std::vector<Interval>& lane) {
            return std::any_of(lane.begin(), lane.end(), [](const Interval& interval) { return interval.again; });
        });
    }

    // The assumptions, the one behind a "再ON" led by that mark.
    void Legend(double y)
    {
        Say(kMargin, y, "前提 (装置の規則で決まっていない点をこう読みました)", kInk, kHeadingSize, Text::Anchor::Start,
            true);
        const double indent = kMargin + 8;
        const double width = kWidth - indent - kMargin;
        const bool again = SwitchesOnAgain();
        for (const Assumption& assumption : AssumptionsOf(course_)) {
            // Only the relay assumption gets the "再ON" prefix, and only when some interval
            // switched on again.
            const bool marked = again && assumption.name == kRelaySwitchesOnAgain.name;
            const std::string text =
                "・" + (marked ? std::string(kAgainWords) + ": " : "") + std::string(assumption.text);
            // Each assumption wraps to the text width, each wrapped line one kLineGap lower.
            for (std::string& part : WrappedLines(text, kTextSize, width)) {
                y += kLineGap;
                Say(indent, y, std::move(part), kInk);
            }
        }
        // The picture ends 16 px below the legend's last baseline.
        picture_.height = y + 16;
    }

    const settings::SettingsValues& values_;
    const IntensityCourse& course_;
    const Timeline& timeline_;
    Tenths span_;
    int top_;
    // Set by Draw from the title's height; 0 until then.
    double courseTop_ = 0;
    Picture picture_;
};

}  // namespace

Picture DrawPreview(const settings::SettingsValues& values, const IntensityCourse& course, const Timeline& timeline)
{
    // The Drawing keeps references to values, course and timeline only for the length of this
    // call.
    return Drawing(values, course, timeline).Draw();
}

}  // namespace quivo::preview
