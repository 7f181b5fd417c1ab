// A raw pseudo-terminal pair on POSIX systems, for code that works its master side directly.
#pragma once

#include <string>

#include "platform/serial/unique_fd_posix.h"

namespace quivo::platform {

/// The far end holds the master side; a client opens the slave side by its path.
struct TerminalPair {
    UniqueFd master;
    // Held open for the terminal's whole life: with no slave open at all the master reads
    // EIO and polls POLLHUP between two clients, and the raw settings would be lost.
    UniqueFd slave;
    std::string slavePath;
};

/// Opens a non-blocking master and its slave, the slave set raw at 115200 baud with no echo.
/// False (and nothing left open) when the system has no terminal to give.
bool OpenTerminalPair(TerminalPair& terminal);

}  // namespace quivo::platform
