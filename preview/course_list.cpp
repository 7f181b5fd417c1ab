// The courses of a preview window.
#include "preview/course_list.h"

#include <algorithm>

#include "preview/record_measurement.h"

namespace quivo::preview {

CourseList::CourseList() : courses_(BuiltInCourses()) {}

std::string CourseList::Label(std::size_t index) const
{
    const IntensityCourse& course = At(index);
    if (!course.record)
        return course.name;
    // Both slash and backslash end a folder, so a path in either style shows only its file name; a
    // name with neither is shown whole.
    const std::size_t folder = course.name.find_last_of("/\\");
    const std::string file = folder == std::string::npos ? course.name : course.name.substr(folder + 1);
    return file + " (計測震度 " + HundredthsText(course.record->hundredths) + ")";
}

std::optional<std::size_t> CourseList::OpenRecord(const std::vector<std::string>& paths, std::string& fault)
{
    StrongMotionRecord record;
    RecordFault recordFault;
    // On refusal the list is left as it was and only `fault` is set.
    if (!ReadStrongMotionRecord(paths, record, recordFault)) {
        fault = RecordFaultText(recordFault);
        return std::nullopt;
    }
    IntensityCourse course = MeasureRecord(record).course;
    // Only an opened record with the same name is replaced, so a built-in course never is; the
    // replaced course keeps its index.
    const auto same = std::find_if(courses_.begin(), courses_.end(), [&](const IntensityCourse& opened) {
        return opened.record && opened.name == course.name;
    });
    if (same != courses_.end()) {
        *same = std::move(course);
        return static_cast<std::size_t>(same - courses_.begin());
    }
    courses_.push_back(std::move(course));
    return courses_.size() - 1;
}

}  // namespace quivo::preview
