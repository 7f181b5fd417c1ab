// An earthquake the simulated unit lives through: a course of the intensity played against
// its stored settings through the behaviour preview's model, so that its maximum and history
// change as the preview says a unit's would.
#pragma once

#include <string>

#include "preview/intensity_course.h"
#include "sim/unit_model.h"

namespace quivo::sim {

/// Plays `course` on `model`: the measured maximum rises to the event's maximum if that is
/// higher, and the event goes first into the history with the relays the preview switched
/// (the oldest beyond nine drops out). Empty when done; otherwise why the stored settings
/// give no preview, and nothing changes.
std::string PlayQuake(UnitModel& model, const preview::IntensityCourse& course);

/// The course named `nameOrFile`: a built-in course's name, else the real-time intensity
/// course of a strong-motion record (the agency's CSV file, or the K-NET/KiK-net component
/// files' common name), else a course file. False with `error` (the file, its line and the
/// reason) when it is none of them.
bool FindQuakeCourse(const std::string& nameOrFile, preview::IntensityCourse& course, std::string& error);

}  // namespace quivo::sim
