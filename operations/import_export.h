// Loading the settings from a file the user picks, and saving them to one.
#pragma once

#include "operations/dialog_context.h"
#include "operations/outcome.h"

namespace quivo::operations {

/// "インポート": shows every line of the chosen file, in order.
Outcome ImportSettings(DialogContext& context);

/// "エクスポート": writes the seventeen settings lines to the chosen file. An
/// existing file is replaced only once the new one is complete.
Outcome ExportSettings(DialogContext& context);

}  // namespace quivo::operations
