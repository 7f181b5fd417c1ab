// The file that keeps the unit's stored parameters across runs of the simulator.
#pragma once

#include <string>

#include "settings/strict_settings_file.h"

namespace quivo::sim {

/// Reads "KEY,value" lines into `values`; keys missing from the file, unknown keys and
/// unreadable lines leave `values` as they were. False when the file cannot be opened.
bool LoadStoredParameters(const std::string& path, settings::SettingsValues& values);

/// Writes the seventeen "KEY,value" lines as the whole file at `path` (UTF-8), replacing it
/// so that a crash leaves either the old or the new copy, never half of one.
bool SaveStoredParameters(const std::string& path, const settings::SettingsValues& values);

}  // namespace quivo::sim
