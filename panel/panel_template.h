// What dialog template 102 fixes about the panel's controls: the item lists of its
// drop-down lists, its set-time fields with their spins and ranges, and its texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "res/control_id.h"

namespace quivo::panel {

/// Every drop-down list of the template, the port list included.
const std::vector<res::ControlId>& ListControls();
/// The items a list holds from the start ("7.9".."1.0", "1".."9", ...); empty for the port list.
const std::vector<std::string>& ListItems(res::ControlId list);

struct SetTimeField {
    res::ControlId edit;
    res::ControlId spin;
    std::int32_t min;
    std::int32_t max;
};
/// The four set-time fields (A, B, C, buzzer), each with its spin and the range of both.
const std::vector<SetTimeField>& SetTimeFields();
/// The field a spin is attached to; nullptr for an id that is no spin.
const SetTimeField* FieldOfSpin(res::ControlId spin);

/// The five use boxes.
const std::vector<res::ControlId>& CheckControls();
/// Every control whose enabled state the panel keeps (all interactive controls of 102).
const std::vector<res::ControlId>& InteractiveControls();

}  // namespace quivo::panel
