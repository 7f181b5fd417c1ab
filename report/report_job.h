// The dialogs' "報告書を作成..." from the texts to the browser: the front-end gives the small
// dialog that asks the texts, the way to open a file in the system's browser and, where its
// toolkit can, the way to print the page to PDF (through the context); the rest is here, so
// that both dialogs do the same.
#pragma once

#include <string>

#include "operations/dialog_context.h"
#include "operations/outcome.h"
#include "operations/work_recorder.h"

namespace quivo::report {

/// The caption of the job's own boxes.
inline constexpr const char* kReportCaption = "報告書を作成";

/// The PDF's name beside the report's page: "報告書.html" gives "報告書.pdf".
std::string PdfPathBeside(const std::string& htmlPath);

/// Asks the texts in the context's report form (filled with the open job's details when a job
/// is open), reads the unit through the read button's
/// operation (its question, notice and messages), asks where to save (*.html), writes the
/// report with the open job's records, or without a job with the records of the port since the
/// dialog's last read of it, or since `openedAt` (when the dialog opened) when it has not read
/// it, prints it to a PDF beside it
/// through the context's PDF printer when the front-end has one, opens the page in the
/// context's browser and tells what was written, and where no PDF was made, why and how to
/// make one. Done when the page was written and opened; otherwise what ended it, already
/// shown. The context must hold a report form and a browser, as the dialogs' does.
operations::Outcome MakeReport(operations::DialogContext& context, const std::string& openedAt);

/// The dialogs' 「報告書を作成...」: MakeReport, recorded by `recorder`. When a job was open as it
/// began and the report was made, the job ends once the report's record is written, so that
/// its checklist counts the report, and its end is told with the steps it misses.
operations::Outcome MakeRecordedReport(operations::DialogContext& context, operations::WorkRecorder& recorder,
                                       const std::string& openedAt);

}  // namespace quivo::report
