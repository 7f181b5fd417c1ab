// One operation's dialog for the command line: an in-memory panel in its start state with
// the chosen port in its list, and no file dialogs.
#pragma once

#include <optional>
#include <string>

#include "link/serial_port.h"
#include "operations/dialog_context.h"
#include "operations/stop_request.h"
#include "panel/headless_panel.h"
#include "panel/headless_wait_notice.h"

namespace quivo::cli {

/// The command line chooses no files through a dialog.
class NoFileDialog : public panel::FileChooser {
public:
    std::optional<std::string> Choose(const panel::FileDialogRequest&) override { return std::nullopt; }
};

struct HeadlessDialog {
    /// The dialog of an operation on `port`, whose boxes are `boxes` and which stops at `stop`.
    HeadlessDialog(const std::string& port, panel::MessageBoxes& boxes, const operations::StopRequest* stop);

    panel::HeadlessPanel panel;
    panel::HeadlessWindowState window;
    panel::HeadlessWaitNotices notices{window};
    link::SerialPort serial;
    NoFileDialog files;
    std::string readText;
    operations::DialogContext context;
};

}  // namespace quivo::cli
