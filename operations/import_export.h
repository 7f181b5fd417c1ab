// Loading the panel from a settings file the user picks, and saving it to one.
#pragma once

#include "operations/dialog_context.h"
#include "operations/outcome.h"

namespace quivo::operations {

/// ImportButton "インポート": applies every line of the chosen file to the panel, in order.
Outcome OnBnClickedButtonImport(DialogContext& context);

/// ExportButton "エクスポート": writes the seventeen settings lines to the chosen file. An
/// existing file is replaced only once the new one is complete.
Outcome OnBnClickedButtonExport(DialogContext& context);

}  // namespace quivo::operations
