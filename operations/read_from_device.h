// Reading the unit's parameters, maximum intensity and history into the panel.
#pragma once

#include <array>
#include <string_view>

#include "settings/device_settings.h"
#include "operations/dialog_context.h"

namespace quivo::operations {

/// The seventeen read commands, in key order.
inline constexpr std::array<std::string_view, settings::kParameterCount> ReadCommandTable = {
    "ASI R\r", "BSI R\r", "CSI R\r", "DSI R\r", "ESI R\r", "AJT R\r", "BJT R\r", "CJT R\r", "ART R\r",
    "BRT R\r", "CRT R\r", "BZT R\r", "APR R\r", "BPR R\r", "CPR R\r", "DPR R\r", "BZC R\r",
};

/// The temporary file the parameters pass through on their way to the panel.
inline constexpr const char* kDownloadFile = "~download.txt";

/// Button 1009 "装置からの読み込み": after a Yes, reads all seventeen parameters, applies
/// them to the panel only once all were read, then shows the maximum and the history.
/// Every failure is shown under "OnBnClickedButtonDownload" and ends the operation.
void OnBnClickedButtonDownload(DialogContext& context);

}  // namespace quivo::operations
