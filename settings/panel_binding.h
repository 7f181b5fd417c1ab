// The two conversions between the panel's controls and settings text.
#pragma once

#include <string>

#include "panel/panel.h"
#include "settings/text_file.h"

namespace quivo::settings {

/// The seventeen settings lines ("ASI,45\n" ... "BZC,1\n") from the controls as they are
/// now, enabled or not. Changes no control.
/// A millisecond list without a selection is written with the remainder 124, which selects
/// nothing again when read back and never makes a set time of zero; a list without a
/// selection otherwise enters the arithmetic as position -1.
std::string BuildSettingsText(const panel::Panel& panel);

/// Applies one line (without its line end) to the controls: a line whose key is none of the
/// seventeen, matched exactly, changes nothing. A code key also runs its group's enabling.
void ApplySettingsLine(panel::Panel& panel, std::string line);

/// Applies every line of an open settings file, in file order, blank ones included. End when
/// the file was read to its end; Error when reading failed part way (the lines before stay
/// applied).
ReadStatus ApplySettingsFile(panel::Panel& panel, TextFileReader& file);

}  // namespace quivo::settings
