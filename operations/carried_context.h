// The context of an operation that runs off the dialog's thread: the dialog's panel, boxes,
// file choice and wait notices, each call carried to the dialog's thread, and the panel seen
// by the operation through its unit view. Both dialogs' runners make it the same way.
#pragma once

#include <functional>
#include <string>

#include "operations/dialog_context.h"
#include "panel/carried_panel.h"

namespace quivo::operations {

/// What a dialog gives the operations it runs; each is used on the dialog's thread only.
struct DialogServices {
    panel::Panel& panel;
    panel::MessageBoxes& boxes;
    panel::FileChooser& files;
    panel::WaitNotices& notices;
    link::SerialPort& port;  // used by the operation alone while it runs
    std::string startDirectory;
    StartValues* startValues = nullptr;
    const StopRequest* stop = nullptr;
};

/// Runs `operation` on the calling thread with a context over `dialog`, every call to the
/// panel, the boxes, the file choice and the notices carried by `carry` to the dialog's thread.
void RunCarried(const DialogServices& dialog, const panel::CallCarrier& carry,
                const std::function<void(DialogContext&)>& operation);

}  // namespace quivo::operations
