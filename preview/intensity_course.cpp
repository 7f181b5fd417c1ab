// The built-in courses and the reading of a course file.
#include "preview/intensity_course.h"

#include <optional>
#include <utility>

#include "settings/text_file.h"

namespace quivo::preview {
namespace {

// A built-in course is drawn through its corners, seconds and intensity in tenths, with
// straight lines between them sampled every 0.1 s.
struct Corner {
    int seconds;
    int intensity;
};

// Each pair of corners adds (later minus earlier seconds) × 10 samples, starting at the earlier
// corner and stopping short of the later one; the last corner's value is appended after the loop,
// so corners ending at 20 s give 201 samples.
IntensityCourse Drawn(std::string name, std::initializer_list<Corner> corners)
{
    IntensityCourse course{std::move(name), {}, 0, {}};
    const Corner* previous = nullptr;
    for (const Corner& corner : corners) {
        if (previous != nullptr) {
            const int steps = (corner.seconds - previous->seconds) * 10;
            for (int step = 0; step < steps; ++step) {
                // From 5 to 60 over 3 s (30 steps), step 15 has rise 825 and (825 + 15) / 30 = 28,
                // so the sample is 3.3; from 55 down to 20 over 40 steps, step 1 has rise -35,
                // which gives -1, so the sample is 5.4.
                const int rise = (corner.intensity - previous->intensity) * step;
                // Rounded to the nearest tenth, halves away from zero on either slope.
                const int offset = rise >= 0 ? (rise + steps / 2) / steps : -((-rise + steps / 2) / steps);
                course.samples.push_back(previous->intensity + offset);
            }
        }
        previous = &corner;
    }
    course.samples.push_back(previous->intensity);
    return course;
}

// Digits with at most one decimal, as tenths; nothing for any other text or one too long
// to be a time or an intensity.
std::optional<Tenths> TenthsOf(std::string_view text)
{
    // Only spaces and tabs are trimmed, from both ends.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    // Without a point, the whole text is the integer part and the fraction is empty.
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    const bool digits = [](std::string_view part) {
        for (char c : part)
            if (c < '0' || c > '9')
                return false;
        return true;
    }(whole);
    const bool oneDecimal = fraction.size() == 1 && fraction[0] >= '0' && fraction[0] <= '9';
    // A point must be followed by exactly one digit, so "5." and "5.25" fail, and an empty integer
    // part rejects ".5"; "12.5" gives 125.
    const bool decimalsFit = point == std::string_view::npos || oneDecimal;
    if (!digits || !decimalsFit || whole.empty() || whole.size() > 9)
        return std::nullopt;
    Tenths value = 0;
    for (char c : whole)
        value = value * 10 + (c - '0');
    return value * 10 + (fraction.empty() ? 0 : fraction[0] - '0');
}

}  // namespace

std::string TenthsText(Tenths tenths)
{
    // The sign is written apart from the magnitude, so -5 reads "-0.5" rather than putting a
    // negative digit after the point.
    const std::string sign = tenths < 0 ? "-" : "";
    const Tenths size = tenths < 0 ? -tenths : tenths;
    return sign + std::to_string(size / 10) + "." + std::to_string(size % 10);
}

std::string HundredthsText(int hundredths)
{
    // 515 gives TenthsText(51), which is "5.1", followed by the last digit, making "5.15".
    return TenthsText(hundredths / 10) + std::to_string(hundredths % 10);
}

const std::vector<IntensityCourse>& BuiltInCourses()
{
    // The list is built on the first call; references to it, and the pointers FindBuiltInCourse
    // returns into it, stay valid for the rest of the program.
    static const std::vector<IntensityCourse> courses = {
        Drawn("短く強い揺れ", {{0, 5}, {3, 60}, {8, 55}, {12, 20}, {16, 5}, {20, 3}}),
        Drawn("長く続く弱めの揺れ", {{0, 5}, {5, 30}, {20, 36}, {35, 31}, {50, 35}, {65, 30}, {75, 10}, {85, 5}}),
        Drawn("本震と余震",
              {{0, 5}, {3, 55}, {10, 50}, {15, 12}, {30, 8}, {40, 8}, {43, 48}, {48, 45}, {53, 10}, {65, 5}}),
    };
    return courses;
}

const IntensityCourse* FindBuiltInCourse(std::string_view name)
{
    for (const IntensityCourse& course : BuiltInCourses())
        if (course.name == name)
            return &course;
    return nullptr;
}

bool ParseCourse(std::string_view bytes, IntensityCourse& course, CourseFault& fault)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    // Only the samples are reset; the name belongs to the caller, and on failure the samples read
    // before the faulty line remain.
    course.samples.clear();
    const std::vector<std::string> lines = settings::SplitTextLines(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        fault.line = static_cast<int>(i) + 1;
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos || line.find(',', comma + 1) != std::string_view::npos) {
            fault.what = "時刻と震度の2列ではありません";
            return false;
        }
        const std::optional<Tenths> time = TenthsOf(line.substr(0, comma));
        if (!time) {
            fault.what = "時刻が秒数 (0以上、小数1桁まで) ではありません: " + std::string(line.substr(0, comma));
            return false;
        }
        const std::optional<Tenths> intensity = TenthsOf(line.substr(comma + 1));
        if (!intensity || *intensity > kHighestCourseIntensity) {
            fault.what =
                "震度が計測震度 (0.0から9.9、小数1桁まで) ではありません: " + std::string(line.substr(comma + 1));
            return false;
        }
        if (course.samples.empty()) {
            // The first time sets where the course starts, and every later line must be exactly
            // one tenth after the one before it: after 2.0, the third line must read 2.2.
            course.fileStart = *time;
        } else if (*time != course.fileStart + static_cast<Tenths>(course.samples.size())) {
            const Tenths expected = course.fileStart + static_cast<Tenths>(course.samples.size());
            fault.what = "時刻が前の行の0.1秒後 (" + TenthsText(expected) + ") ではありません: " + TenthsText(*time);
            return false;
        }
        // This is checked before the push, so a course holds at most kLongestCourse samples.
        if (course.samples.size() == kLongestCourse) {
            fault.what = "震度の推移が1時間を超えます";
            return false;
        }
        course.samples.push_back(static_cast<int>(*intensity));
    }
    if (course.samples.empty()) {
        fault = {0, "時刻と震度の行がありません"};
        return false;
    }
    return true;
}

bool ReadCourseFile(const std::string& path, IntensityCourse& course, CourseFault& fault)
{
    std::string bytes;
    int error = 0;
    bool opened = false;
    if (!settings::ReadWholeSettingsFile(path, bytes, error, opened)) {
        fault = {0, (opened ? "ファイルの読み込み中にエラーが発生しました: " : "ファイルが開けませんでした: ") +
                        settings::SystemErrorText(error)};
        return false;
    }
    // The name is set before parsing, so it is the path even when the parse fails.
    course.name = path;
    return ParseCourse(bytes, course, fault);
}

}  // namespace quivo::preview
