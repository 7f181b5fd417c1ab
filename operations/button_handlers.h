// Which operation each push button of the panel runs.
#pragma once

#include "operations/dialog_context.h"
#include "operations/outcome.h"
#include "panel/control_id.h"

namespace quivo::operations {

using ButtonHandler = Outcome (*)(DialogContext&);

/// The operation behind a device, file or test button; nullptr for a button without one
/// (the quit button has its own path, OnBnClickedOk, because it can end the dialog).
ButtonHandler OperationOfButton(panel::ControlId button);

}  // namespace quivo::operations
