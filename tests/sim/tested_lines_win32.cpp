// Windows has the memory line alone.
#include "tests/sim/memory_port_client.h"
#include "tests/sim/tested_lines.h"

namespace quivo::sim::test {

std::vector<Line> TestedLines()
{
    return {Line::Memory};
}

std::unique_ptr<LineClient> OpenLineClient(Line, const std::string& name)
{
    return std::make_unique<MemoryPortClient>(name);
}

}  // namespace quivo::sim::test
