// The strict reading of a settings file that is to be written to a unit from the command
// line: exactly the seventeen keys, each once, each a decimal integer the panel can hold.
// Anything else is refused with the line and what is wrong, so that nothing is written
// that the user did not write down.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/parameter_table.h"

namespace quivo::settings {

struct StrictFileError {
    int line = 0;      // 1-based; 0 when the fault belongs to no line (a key that is missing)
    std::string what;  // what is wrong, in the dialog's language
};

/// Reads `bytes` (the whole file) into `values`. False with `error` at the first fault.
bool ParseStrictSettings(std::string_view bytes, SettingsValues& values, StrictFileError& error);

/// The values as settings text ("ASI,45\n" ... "BZC,1\n").
std::string SettingsValuesText(const SettingsValues& values);

}  // namespace quivo::settings
