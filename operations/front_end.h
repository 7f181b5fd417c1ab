// What a front-end gives the core, in one contract: the main dialog's controls, the services
// the operations show over it (boxes, file dialogs, wait notices, the report's form, the
// browser, the preview window) and its thread. Each front-end implements it once; the
// runner (operation_runner.h) carries an operation's calls to it.
#pragma once

#include <functional>

#include "operations/browser_opener.h"
#include "operations/file_chooser.h"
#include "operations/job_form.h"
#include "operations/message_boxes.h"
#include "operations/page_printer.h"
#include "operations/preview_opener.h"
#include "operations/report_form.h"
#include "operations/stop_request.h"
#include "operations/wait_notice.h"
#include "panel/panel.h"

namespace quivo::operations {

/// Every service is used on the front-end's thread only: an operation running on a worker
/// reaches them through the runner, which carries each call there and waits for it.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    /// The main dialog's controls.
    virtual panel::Panel& Controls() = 0;
    /// The message boxes the operations show over the dialog.
    virtual MessageBoxes& Boxes() = 0;
    /// The open and save dialogs of import, export and the report.
    virtual FileChooser& Files() = 0;
    /// The wait notices that disable the dialog while an operation talks to the unit.
    virtual WaitNotices& Notices() = 0;
    /// The small dialog that asks the report's texts.
    virtual ReportTextsDialog& ReportForm() = 0;
    /// The small dialog that asks a job's details as it starts.
    virtual JobDetailsDialog& JobForm() = 0;
    /// What opens a written report.
    virtual BrowserOpener& Browser() = 0;
    /// The preview window.
    virtual PreviewOpener& Preview() = 0;
    /// What prints the report's page to PDF; none where the toolkit makes no PDF (the Win32
    /// dialog's users print from the browser, whose print dialog offers a PDF printer).
    virtual PagePrinter* PdfPrinter() { return nullptr; }

    /// Runs `call` on the front-end's thread and returns once it has run there; called on
    /// that thread itself, it runs `call` at once. Any thread.
    virtual void Carry(const std::function<void()>& call) = 0;
    /// Keeps serving the front-end's windows (painting, timers, the calls carried in and the
    /// windows they open) until `done` holds. Only a call carried in changes what `done`
    /// says, so it is looked at again after each one. The front-end's thread.
    virtual void ServeUntil(const std::function<bool()>& done) = 0;
    /// From now on drops the user's input to the dialog and its controls (true), or lets it
    /// through again (false; input given meanwhile and still queued is dropped first). Boxes
    /// and file dialogs an operation opens are windows of their own and take input as usual.
    /// The front-end's thread.
    virtual void HoldInput(bool held) = 0;

    /// The program's stop request (a signal to the Linux program); none for a program that
    /// takes no stop.
    virtual const StopRequest* ProgramStopRequest() const { return nullptr; }
    /// Told after each operation the runner has run, once it has ended: the work record and
    /// the open job may have changed (the checklist window shows them again).
    virtual void AfterOperation() {}
    /// Ends the dialog after the program's stop, once the operation that saw it has ended.
    virtual void EndAfterStop() {}
};

/// Opens `frontEnd`'s preview window over the values its controls hold, as a write would
/// send them. The front-end's thread.
void OpenPreview(FrontEnd& frontEnd);

}  // namespace quivo::operations
