// The courses a preview window offers: the built-in ones, then each strong-motion record the
// user opened, as the real-time intensity course a unit would have followed through it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "preview/intensity_course.h"

namespace quivo::preview {

class CourseList {
public:
    /// The built-in courses.
    CourseList();

    std::size_t Size() const { return courses_.size(); }
    const IntensityCourse& At(std::size_t index) const { return courses_.at(index); }

    /// The list's words for a course: a built-in's name; a record's file name and intensity,
    /// "AA06EA01.csv (計測震度 5.15)".
    std::string Label(std::size_t index) const;

    /// Reads and measures the record `paths` name (one CSV file, the three component files or
    /// their stem) and puts its course at the end, or in the place of the same record opened
    /// before. Its index; nothing with `fault` ("FILE:LINE: reason") when it is refused.
    std::optional<std::size_t> OpenRecord(const std::vector<std::string>& paths, std::string& fault);

private:
    std::vector<IntensityCourse> courses_;
};

}  // namespace quivo::preview
