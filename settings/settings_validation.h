// The check of the panel's combination before it is written to the unit.
#pragma once

#include <string>
#include <vector>

#include "panel/message_boxes.h"
#include "panel/panel.h"

namespace quivo::settings {

/// Tests that every parameter list has a selection, then the unit's rules in order, on the
/// controls as they are now. The first list without a selection or the first broken rule
/// is shown in a "警告" box with an OK button and the result is false; true when every
/// rule holds (no box shown). Changes no control.
bool ValidateSettings(const panel::Panel& panel, panel::MessageBoxes& boxes);

/// The parameter lists without a selection, in the panel's order, each named as its warning
/// names it ("[A警報リレー]A警報震度").
std::vector<std::string> FieldsWithoutSelection(const panel::Panel& panel);

}  // namespace quivo::settings
