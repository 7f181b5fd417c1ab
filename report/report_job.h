// The dialogs' "報告書を作成..." from the texts to the browser: the front-end gives the small
// dialog that asks the texts and the way to open a file in the system's browser; the rest
// is here, so that both dialogs do the same.
#pragma once

#include <optional>
#include <string>

#include "operations/dialog_context.h"
#include "operations/outcome.h"
#include "report/report_input.h"

namespace quivo::report {

/// The small dialog that asks for the site, the place, the technician and the note.
class ReportTextsDialog {
public:
    virtual ~ReportTextsDialog() = default;
    /// The texts as typed, or nothing when the dialog was left without OK.
    virtual std::optional<ReportTexts> Ask() = 0;
};

/// Opens a local file in the system's browser, as a file and never through a shell.
class BrowserOpener {
public:
    virtual ~BrowserOpener() = default;
    /// False when the system could not open it.
    virtual bool Open(const std::string& path) = 0;
};

/// The caption of the job's own boxes.
inline constexpr const char* kReportCaption = "報告書を作成";

/// Asks the texts, reads the unit through the read button's operation (its question,
/// notice and messages), asks where to save (*.html), writes the report with the tests of
/// the port since the dialog's last read of it, or since `openedAt` (when the dialog
/// opened) when it has not read it, and opens it in the browser. Done when the report was
/// written and opened; otherwise what ended it, already shown.
operations::Outcome MakeReport(operations::DialogContext& context, ReportTextsDialog& texts, BrowserOpener& browser,
                               const std::string& openedAt);

}  // namespace quivo::report
