// The unit's lines: the pseudo-terminal where the system has one, a real device path that
// any serial program can open, and the memory line everywhere.
#include "platform/serial/pseudo_terminal.h"
#include "sim/memory_unit_line.h"
#include "sim/unit_line.h"

namespace quivo::sim {

Line DefaultLine()
{
    return platform::PseudoTerminalsExist() ? Line::PseudoTerminal : Line::Memory;
}

std::unique_ptr<platform::LineEnd> OpenUnitLine(Line line)
{
    switch (line) {
    case Line::PseudoTerminal:
        return platform::OpenPseudoTerminal();
    case Line::Memory:
        return OpenMemoryUnitLine();
    }
    return nullptr;
}

}  // namespace quivo::sim
