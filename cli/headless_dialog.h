// One operation's front for the command line: the chosen port and the settings it holds, as
// values, and no file dialogs.
#pragma once

#include <optional>
#include <string>

#include "link/serial_port.h"
#include "operations/dialog_context.h"
#include "operations/held_unit_view.h"
#include "operations/stop_request.h"
#include "operations/headless_wait_notice.h"
#include "settings/parameter_table.h"

namespace quivo::cli {

/// The command line chooses no files through a dialog.
class NoFileDialog : public operations::FileChooser {
public:
    std::optional<std::string> Choose(const operations::FileDialogRequest&) override { return std::nullopt; }
};

struct HeadlessDialog {
    /// The front of an operation on `port` holding `settings`, whose boxes are `boxes` and
    /// which stops at `stop`.
    HeadlessDialog(const std::string& port, operations::MessageBoxes& boxes, const operations::StopRequest* stop,
                   const settings::SettingsValues& settings);

    operations::HeldUnitView unit;
    operations::HeadlessWindowState window;
    operations::HeadlessWaitNotices notices{window};
    link::SerialPort serial;
    NoFileDialog files;
    operations::DialogContext context;
};

}  // namespace quivo::cli
