// The unit's line on a pseudo-terminal (POSIX systems only).
#pragma once

#include <memory>

#include "sim/unit_line.h"

namespace quivo::sim {

/// A raw pseudo-terminal whose slave path the host opens; null when the system has no
/// terminal to give.
std::unique_ptr<UnitLine> OpenPtyLine();

}  // namespace quivo::sim
