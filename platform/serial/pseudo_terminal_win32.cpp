// Windows has no pseudo-terminals: a simulated device answers there on a port in memory.
#include "platform/serial/pseudo_terminal.h"

namespace quivo::platform {

bool PseudoTerminalsExist()
{
    return false;
}

std::unique_ptr<LineEnd> OpenPseudoTerminal()
{
    return nullptr;
}

}  // namespace quivo::platform
