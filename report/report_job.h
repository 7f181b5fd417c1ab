// The dialogs' "報告書を作成..." from the texts to the browser: the front-end gives the small
// dialog that asks the texts and the way to open a file in the system's browser (through the
// context); the rest is here, so that both dialogs do the same.
#pragma once

#include <string>

#include "operations/dialog_context.h"
#include "operations/outcome.h"

namespace quivo::report {

/// The caption of the job's own boxes.
inline constexpr const char* kReportCaption = "報告書を作成";

/// Asks the texts in the context's report form, reads the unit through the read button's
/// operation (its question, notice and messages), asks where to save (*.html), writes the
/// report with the tests of the port since the dialog's last read of it, or since `openedAt`
/// (when the dialog opened) when it has not read it, and opens it in the context's browser.
/// Done when the report was written and opened; otherwise what ended it, already shown. The
/// context must hold a report form and a browser, as the dialogs' does.
operations::Outcome MakeReport(operations::DialogContext& context, const std::string& openedAt);

}  // namespace quivo::report
