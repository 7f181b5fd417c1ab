// The dialogs' "報告書を作成..." from the texts to the browser: the front-end gives the small
// dialog that asks the texts, the way to open a file in the system's browser and, where its
// toolkit can, the way to print the page to PDF; the rest is here, so that both dialogs do
// the same.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "operations/dialog_context.h"
#include "operations/outcome.h"
#include "report/report_input.h"

namespace quivo::report {

/// The small dialog that asks for the job's details.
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

/// Prints a page of HTML on A4 paper as a PDF document: its bytes, or nothing when the
/// toolkit could not. Called from the operation's thread.
using PdfPrinter = std::function<std::optional<std::string>(const std::string& html)>;

/// The caption of the job's own boxes.
inline constexpr const char* kReportCaption = "報告書を作成";

/// The PDF's name beside the report's page: "報告書.html" gives "報告書.pdf".
std::string PdfPathBeside(const std::string& htmlPath);

/// Asks the texts, reads the unit through the read button's operation (its question,
/// notice and messages), asks where to save (*.html), writes the report with the records of
/// the port since the dialog's last read of it, or since `openedAt` (when the dialog
/// opened) when it has not read it, prints it to a PDF beside it through `printPdf` when the
/// front-end gives one, opens the page in the browser and tells what was written, and where
/// no PDF was made, why and how to make one. Done when the page was written and opened;
/// otherwise what ended it, already shown.
operations::Outcome MakeReport(operations::DialogContext& context, ReportTextsDialog& texts, BrowserOpener& browser,
                               const std::string& openedAt, const PdfPrinter& printPdf = {});

}  // namespace quivo::report
