// What an operation of the main dialog works with: the panel, the dialog's boxes and
// notices, the one serial link and the start-up directory.
#pragma once

#include <string>

#include "file_chooser.h"
#include "message_boxes.h"
#include "panel.h"
#include "wait_notice.h"
#include "serial_port.h"

namespace quivo::operations {

struct DialogContext {
    panel::Panel& panel;
    panel::MessageBoxes& boxes;
    panel::FileChooser& files;
    panel::WaitNotices& notices;
    link::SerialPort& port;
    std::string startDirectory;  // the current directory at start, with a trailing '/'
};

}  // namespace quivo::operations
