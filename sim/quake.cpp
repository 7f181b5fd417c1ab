// An earthquake played on the simulated unit.
#include "sim/quake.h"

#include "preview/behaviour_model.h"
#include "sim/regular_file.h"

namespace quivo::sim {

std::string PlayQuake(UnitModel& model, const preview::IntensityCourse& course)
{
    settings::SettingsValues stored{};
    for (std::size_t i = 0; i < stored.size(); ++i)
        stored[i] = model.StoredParameter(settings::kSettingsKeys[i]);
    if (std::string fault = preview::SettingsFault(stored); !fault.empty())
        return fault;
    const preview::Timeline timeline = preview::BuildTimeline(stored, course);
    if (timeline.maxIntensity > model.MaxIntensity())
        model.SetMaxIntensity(timeline.maxIntensity);
    std::vector<std::pair<int, int>> history = model.History();
    history.insert(history.begin(), {timeline.maxIntensity, timeline.relays});
    model.SetHistory(std::move(history));
    return {};
}

bool FindQuakeCourse(const std::string& nameOrFile, preview::IntensityCourse& course, std::string& error)
{
    if (const preview::IntensityCourse* builtIn = preview::FindBuiltInCourse(nameOrFile)) {
        course = *builtIn;
        return true;
    }
    if (const std::string special = NotARegularFile(nameOrFile); !special.empty()) {
        error = nameOrFile + ": " + special + ", not a course file";
        return false;
    }
    preview::CourseFault fault;
    if (preview::ReadCourseFile(nameOrFile, course, fault))
        return true;
    error = nameOrFile + (fault.line > 0 ? ":" + std::to_string(fault.line) : "") + ": " + fault.what;
    return false;
}

}  // namespace quivo::sim
