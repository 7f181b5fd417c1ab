// Reading the unit's parameters, maximum intensity and history into the panel.
#pragma once

#include <string>

#include "operations/dialog_context.h"
#include "operations/outcome.h"
#include "settings/strict_settings_file.h"

namespace quivo::operations {

/// The temporary file the parameters pass through on their way to the panel.
inline constexpr const char* kDownloadFile = "~download.txt";

/// How a reading of the seventeen parameters ended.
enum class ParametersRead { Done, Stopped, Failed };

/// Reads the seventeen parameters in key order into `values`, the unit already in PC mode,
/// telling the progress watcher after each under `step`. Stopped when a stop was asked for
/// before a read (nothing more is sent); Failed at the first read that got no good reply.
ParametersRead ReadParameterValues(DialogContext& context, settings::SettingsValues& values, ProgressStep step);

/// "装置からの読み込み": after a Yes, reads all seventeen parameters, shows them only once
/// all were read, then shows the maximum and the history. Every failure is shown under
/// "OnBnClickedButtonDownload" and ends the operation.
Outcome ReadUnit(DialogContext& context);

}  // namespace quivo::operations
