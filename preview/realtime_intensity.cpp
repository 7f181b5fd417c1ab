// The real-time intensity course of a strong-motion record.
#include "preview/realtime_intensity.h"

#include <algorithm>
#include <cmath>

#include "preview/approximating_filter.h"
#include "preview/jma_intensity.h"

namespace quivo::preview {
namespace {

// Levels are intensities in hundredths, 0.00 to 9.99: the a reached for 0.3 s gives its
// intensity by a rule that keeps order, so the window's level reached for 0.3 s is the
// level of the a reached for 0.3 s, and a count per level does for a sorted window.
constexpr int kLevels = 1000;

// Each sample's filtered vector acceleration as a level.
std::vector<short> FilteredLevels(const StrongMotionRecord& record)
{
    std::array<ApproximatingFilter, 3> filters = {ApproximatingFilter(record.rate), ApproximatingFilter(record.rate),
                                                  ApproximatingFilter(record.rate)};
    std::vector<short> levels(record.Samples());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        double squares = 0;
        for (std::size_t c = 0; c < filters.size(); ++c) {
            const double filtered = filters[c].Step(record.accelerations[c][i]);
            squares += filtered * filtered;
        }
        levels[i] = static_cast<short>(std::min(IntensityOfAcceleration(std::sqrt(squares)).hundredths, kLevels - 1));
    }
    return levels;
}

// The levels of a window that moves over the record, counted per level.
class LevelWindow {
public:
    LevelWindow(const std::vector<short>& levels, std::size_t length) : levels_(levels), length_(length) {}

    /// Moves the window's end to take in the samples before `end`.
    void ExtendTo(std::size_t end)
    {
        for (; end_ < end; ++end_) {
            ++counts_[static_cast<std::size_t>(levels_[end_])];
            if (end_ >= length_)
                --counts_[static_cast<std::size_t>(levels_[end_ - length_])];
        }
    }

    /// The highest level that `samples` of the window reach; 0 when the window holds fewer
    /// (before the record the ground is still).
    int LevelReachedBy(std::size_t samples) const
    {
        std::size_t reached = 0;
        for (int level = kLevels - 1; level > 0; --level) {
            reached += counts_[static_cast<std::size_t>(level)];
            if (reached >= samples)
                return level;
        }
        return 0;
    }

private:
    const std::vector<short>& levels_;
    std::size_t length_;
    std::size_t end_ = 0;
    std::array<std::size_t, kLevels> counts_{};
};

}  // namespace

IntensityCourse RealtimeIntensityCourse(const StrongMotionRecord& record)
{
    IntensityCourse course;
    course.name = record.name;
    const std::vector<short> levels = FilteredLevels(record);
    if (levels.empty())
        return course;
    const auto windowSamples = static_cast<std::size_t>(std::lround(kRealtimeWindowSeconds * record.rate));
    const std::size_t reached = SamplesInThreeTenths(record.rate);
    LevelWindow window(levels, windowSamples);
    // The value at each tenth of a second counts every sample up to that moment.
    const auto lastTenth =
        static_cast<std::size_t>(std::floor(static_cast<double>(levels.size() - 1) * 10 / record.rate + 1e-9));
    course.samples.reserve(lastTenth + 1);
    for (std::size_t tenth = 0; tenth <= lastTenth; ++tenth) {
        window.ExtendTo(static_cast<std::size_t>(std::floor(static_cast<double>(tenth) * record.rate / 10 + 1e-9)) + 1);
        course.samples.push_back(std::min(window.LevelReachedBy(reached) / 10, kHighestCourseIntensity));
    }
    return course;
}

}  // namespace quivo::preview
