// POSIX systems test the unit on both its lines.
#include "tests/sim/memory_port_client.h"
#include "tests/sim/raw_terminal_client.h"
#include "tests/sim/tested_lines.h"

namespace quivo::sim::test {

std::vector<Line> TestedLines()
{
    return {Line::PseudoTerminal, Line::Memory};
}

std::unique_ptr<LineClient> OpenLineClient(Line line, const std::string& name)
{
    if (line == Line::Memory)
        return std::make_unique<MemoryPortClient>(name);
    return std::make_unique<RawTerminalClient>(name);
}

}  // namespace quivo::sim::test
