// The readings a preview follows.
#include "preview/behaviour_assumptions.h"

namespace quivo::preview {

// The ten fixed readings keep kAssumptions' order; the window reading is appended after them, and
// only for a course measured from a record.
std::vector<Assumption> AssumptionsOf(const IntensityCourse& course)
{
    std::vector<Assumption> assumptions(kAssumptions.begin(), kAssumptions.end());
    if (course.record)
        assumptions.push_back(kRealtimeIntensityWindow);
    return assumptions;
}

}  // namespace quivo::preview
