// Pseudo-terminals whose master side this program holds, so that a device it plays (the
// simulated unit) answers on a terminal device any serial program can open.
#pragma once

#include <memory>

#include "platform/serial/line_end.h"

namespace quivo::platform {

/// True where the system has pseudo-terminals to give: POSIX systems; Windows has none.
bool PseudoTerminalsExist();

/// A raw pseudo-terminal at 115200 baud without echo, its master side as the line's far end
/// (HostName is the slave side's path). Null when the system has no terminal to give.
std::unique_ptr<LineEnd> OpenPseudoTerminal();

}  // namespace quivo::platform
