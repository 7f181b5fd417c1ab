// What an operation of the main dialog works with: the unit as its front-end shows it, the
// front-end's boxes, file choice and notices, the one serial link and the start-up directory.
#pragma once

#include <functional>
#include <string>

#include "link/serial_port.h"
#include "operations/front_end_wording.h"
#include "operations/progress_step.h"
#include "operations/start_values.h"
#include "operations/stop_request.h"
#include "operations/unit_view.h"
#include "operations/work_record.h"
#include "panel/file_chooser.h"
#include "panel/message_boxes.h"
#include "panel/wait_notice.h"

namespace quivo::operations {

struct DialogContext {
    UnitView& unit;
    panel::MessageBoxes& boxes;
    panel::FileChooser& files;
    panel::WaitNotices& notices;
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
};

}  // namespace quivo::operations
