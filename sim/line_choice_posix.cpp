// POSIX systems have both lines; the pseudo-terminal is the default, a real device path
// that any serial program can open.
#include "sim/memory_unit_line.h"
#include "sim/pty_line.h"

namespace quivo::sim {

Line DefaultLine()
{
    return Line::PseudoTerminal;
}

std::unique_ptr<UnitLine> OpenUnitLine(Line line)
{
    switch (line) {
    case Line::PseudoTerminal:
        return OpenPtyLine();
    case Line::Memory:
        return OpenMemoryUnitLine();
    }
    return nullptr;
}

}  // namespace quivo::sim
