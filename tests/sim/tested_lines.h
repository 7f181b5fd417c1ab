// The lines the unit's tests run on, and a bare client for each.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sim/simulated_unit.h"
#include "tests/sim/line_client.h"

namespace quivo::sim::test {

/// Every line this system has: the pseudo-terminal and the memory line on POSIX systems,
/// the memory line alone on Windows.
std::vector<Line> TestedLines();

/// A client on a unit's line of that kind, opened by the unit's DevicePath; check IsOpen.
std::unique_ptr<LineClient> OpenLineClient(Line line, const std::string& name);

/// The line's name in test names.
inline std::string LineName(Line line)
{
    return line == Line::Memory ? "Memory" : "Pty";
}

}  // namespace quivo::sim::test
