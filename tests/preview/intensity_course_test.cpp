// Courses of the intensity: the built-in ones, and a user's file read or refused with the
// line and the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "preview/intensity_course.h"

namespace quivo::test {
namespace {

// Compared by address, so the lookup must return the stored course itself, not a copy; an unknown
// name gives nullptr.
TEST(BuiltInCourses, AreNamedAndFoundByTheirNames)
{
    ASSERT_GE(preview::BuiltInCourses().size(), 3u);
    for (const preview::IntensityCourse& course : preview::BuiltInCourses()) {
        EXPECT_EQ(preview::FindBuiltInCourse(course.name), &course);
        EXPECT_GT(course.samples.size(), 100u) << course.name;
    }
    EXPECT_EQ(preview::FindBuiltInCourse("nothing"), nullptr);
}

TEST(BuiltInCourses, RunThroughTheirCorners)
{
    // 短く強い揺れ rises from 0.5 to 6.0 over its first 3 s.
    const preview::IntensityCourse& course = *preview::FindBuiltInCourse("短く強い揺れ");
    // Samples are tenths of intensity at 0.1 s steps: 0.5 → 5, and sample 30 is 3 s, at 6.0 → 60;
    // 201 samples cover 20 s counting both ends.
    EXPECT_EQ(course.samples[0], 5);
    EXPECT_EQ(course.samples[15], 33);  // halfway: 0.5 + 5.5 / 2, rounded
    EXPECT_EQ(course.samples[30], 60);
    EXPECT_EQ(course.samples.size(), 201u);
}

TEST(CourseFile, ReadsTimesAndIntensities)
{
    preview::IntensityCourse course;
    preview::CourseFault fault;
    // A byte-order mark, CRLF line ends, a space after the comma and a last line without a line
    // end are all accepted.
    ASSERT_TRUE(
        preview::ParseCourse("\xEF\xBB\xBF"
                             "12.5,5.2\r\n12.6, 5\r\n12.7,0.0",
                             course, fault))
        << fault.what;
    // The first time, 12.5 s, kept in tenths.
    EXPECT_EQ(course.fileStart, 125);
    EXPECT_EQ(course.samples, (std::vector<int>{52, 50, 0}));
}

struct MalformedCourse {
    const char* name;
    const char* bytes;
    int line;
    const char* reason;
};

class CourseFileRefusal : public ::testing::TestWithParam<MalformedCourse> {};

TEST_P(CourseFileRefusal, NamesTheLineAndTheReason)
{
    const MalformedCourse& c = GetParam();
    preview::IntensityCourse course;
    preview::CourseFault fault;
    ASSERT_FALSE(preview::ParseCourse(c.bytes, course, fault));
    EXPECT_EQ(fault.line, c.line);
    EXPECT_NE(fault.what.find(c.reason), std::string::npos) << fault.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, CourseFileRefusal,
                         ::testing::Values(MalformedCourse{"Empty", "", 0, "行がありません"},
                                           MalformedCourse{"OneColumn", "0.0,1.0\n0.1\n", 2, "2列ではありません"},
                                           MalformedCourse{"ThreeColumns", "0.0,1.0,2\n", 1, "2列ではありません"},
                                           MalformedCourse{"Header", "時刻,震度\n0.0,1.0\n", 1, "時刻が秒数"},
                                           MalformedCourse{"NegativeTime", "-0.1,1.0\n", 1, "時刻が秒数"},
                                           MalformedCourse{"TwoDecimals", "0.0,1.25\n", 1, "震度が計測震度"},
                                           MalformedCourse{"IntensityTooHigh", "0.0,10.0\n", 1, "震度が計測震度"},
                                           MalformedCourse{"NoIntensity", "0.0,\n", 1, "震度が計測震度"},
                                           MalformedCourse{"BlankLine", "0.0,1.0\n\n0.2,1.0\n", 2, "2列ではありません"},
                                           MalformedCourse{"Gap", "0.0,1.0\n0.1,1.0\n0.3,1.0\n", 3, "0.1秒後 (0.2)"},
                                           MalformedCourse{"Backwards", "1.0,1.0\n0.9,1.0\n", 2, "0.1秒後 (1.1)"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Times 0.0, 0.1 and on for kLongestCourse + 1 lines, so the refusal falls on the first line past
// the limit.
TEST(CourseFile, RefusesACourseLongerThanAnHour)
{
    std::string bytes;
    for (std::size_t i = 0; i <= preview::kLongestCourse; ++i)
        bytes += preview::TenthsText(static_cast<preview::Tenths>(i)) + ",1.0\n";
    preview::IntensityCourse course;
    preview::CourseFault fault;
    ASSERT_FALSE(preview::ParseCourse(bytes, course, fault));
    EXPECT_EQ(fault.line, static_cast<int>(preview::kLongestCourse) + 1);
}

// Written in binary so line ends stay "\n" on every system; the course takes the full path as its
// name.
TEST(CourseFile, IsNamedForItsFileOrRefusedWhenMissing)
{
    const std::filesystem::path path = std::filesystem::current_path() / "course.csv";
    std::ofstream(path, std::ios::binary) << "0.0,3.0\n0.1,3.1\n";
    preview::IntensityCourse course;
    preview::CourseFault fault;
    ASSERT_TRUE(preview::ReadCourseFile(path.string(), course, fault)) << fault.what;
    EXPECT_EQ(course.name, path.string());
    EXPECT_EQ(course.samples.size(), 2u);
    EXPECT_FALSE(preview::ReadCourseFile((std::filesystem::current_path() / "missing.csv").string(), course, fault));
    EXPECT_EQ(fault.line, 0);
    EXPECT_NE(fault.what.find("開けませんでした"), std::string::npos) << fault.what;
}

}  // namespace
}  // namespace quivo::test
