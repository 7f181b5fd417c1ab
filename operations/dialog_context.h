// What an operation of the main dialog works with: the unit as its front-end shows it, the
// front-end's boxes, file choice and notices (and the dialogs' report form and browser), the
// one serial link and the start-up directory.
#pragma once

#include <functional>
#include <string>

#include "link/serial_port.h"
#include "operations/browser_opener.h"
#include "operations/file_chooser.h"
#include "operations/front_end_wording.h"
#include "operations/job_form.h"
#include "operations/message_boxes.h"
#include "operations/page_printer.h"
#include "operations/progress_step.h"
#include "operations/report_form.h"
#include "operations/start_values.h"
#include "operations/stop_request.h"
#include "operations/unit_view.h"
#include "operations/wait_notice.h"
#include "operations/work_record.h"

namespace quivo::operations {

struct DialogContext {
    UnitView& unit;
    MessageBoxes& boxes;
    FileChooser& files;
    WaitNotices& notices;
    link::SerialPort& port;
    std::string startDirectory;  // the current directory at start, with a trailing '/'
    /// Looked at between exchanges; none for the dialog, which offers no way to stop.
    const StopRequest* stop = nullptr;
    /// When given, told after each parameter read or written (ProgressStep::Reading, 12, 17).
    std::function<void(ProgressStep step, int done, int total)> progress{};
    /// The dialog's start values, when the panel opened in its start state (the dialogs);
    /// a read and an import mark them chosen, a write of them untouched asks once more.
    StartValues* startValues = nullptr;
    /// The words of the messages that differ from one front-end to another.
    FrontEndWording wording{};
    /// When given, the operation notes here what the work record keeps of it: its name once
    /// it has come past its questions and rules, the values it read or sent, the test's
    /// output and state. Left alone by an operation that ended before that.
    WorkRecord* record = nullptr;
    /// The dialogs' write: its question lists what changes from the values the dialog last
    /// knew of this unit, it keeps the unit's values before the write in a dated backup in the
    /// current folder, and it reads the unit back after SAVE. The command-line tool takes
    /// these steps itself, under its own options, and clears it.
    bool guardedWrite = true;
    /// The dialogs' report form and browser, which the report job needs; none on the
    /// command line, which makes its report without them.
    ReportTextsDialog* reportForm = nullptr;
    BrowserOpener* browser = nullptr;
    /// The dialogs' form that asks a job's details as it starts; none on the command line.
    JobDetailsDialog* jobForm = nullptr;
    /// What prints the report's page to PDF; none where the front-end's toolkit makes no PDF.
    PagePrinter* pdfPrinter = nullptr;
};

}  // namespace quivo::operations
