// A course of the instrumental intensity over time, the input of the behaviour preview:
// the built-in shakings the preview offers by name, and the user's own from a file of
// two columns, time in seconds and intensity as the scale writes it ("12.5,5.2").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quivo::preview {

/// Samples are 0.1 s apart; times count tenths of a second from the course's first sample.
using Tenths = long long;

/// "12.5": a time or an intensity in tenths as the preview writes it.
std::string TenthsText(Tenths tenths);

/// "5.15": an instrumental intensity (0 or more) in hundredths.
std::string HundredthsText(int hundredths);

/// What a course measured from a strong-motion record keeps of the record, for the
/// preview's title.
struct CourseRecord {
    std::string site;            // the site's code and name, UTF-8
    std::string start;           // the record's first sample, Japan time: "2000-10-06 13:30:10"
    int hundredths = 0;          // the record's instrumental intensity: 515 for 5.15
    std::string intensityClass;  // its class in the dialog's class table: "5強"
};

struct IntensityCourse {
    std::string name;                    // a built-in course's name, or the file's name
    std::vector<int> samples;            // intensity in tenths, one per 0.1 s from the start
    Tenths fileStart = 0;                // the time the file gives its first sample (0 for a built-in)
    std::optional<CourseRecord> record;  // for a course measured from a strong-motion record
};

/// The built-in courses, in the order a list shows them.
const std::vector<IntensityCourse>& BuiltInCourses();

/// The built-in course of that name; nothing for another name.
const IntensityCourse* FindBuiltInCourse(std::string_view name);

// A course file's intensities lie in 0.0..9.9, and a course lasts an hour at most: the
// preview draws one event, not a day of records.
inline constexpr int kHighestCourseIntensity = 99;
inline constexpr std::size_t kLongestCourse = 36000;

struct CourseFault {
    int line = 0;      // 1-based; 0 for a fault of the whole file
    std::string what;  // what is wrong, in the dialog's language
};

/// Reads a course file's bytes: one row per sample, "seconds,intensity", each time 0.1 s
/// after the one before, both with one decimal at most. False with `fault` at the first
/// malformed row.
bool ParseCourse(std::string_view bytes, IntensityCourse& course, CourseFault& fault);

/// Reads the course file at `path` (UTF-8); the course is named for the file. False with
/// `fault` (line 0) when the file cannot be read, or at the first malformed row.
bool ReadCourseFile(const std::string& path, IntensityCourse& course, CourseFault& fault);

}  // namespace quivo::preview
