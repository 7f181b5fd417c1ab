// Windows has no pseudo-terminals: the memory line is the unit's only line there.
#include "sim/memory_unit_line.h"

namespace quivo::sim {

Line DefaultLine()
{
    return Line::Memory;
}

std::unique_ptr<UnitLine> OpenUnitLine(Line line)
{
    return line == Line::Memory ? OpenMemoryUnitLine() : nullptr;
}

}  // namespace quivo::sim
