// The query of the unit's measured maximum intensity and operation history.
#pragma once

#include <optional>

#include "link/serial_port.h"
#include "protocol/history_report.h"

namespace quivo::protocol {

/// Sends "HIST\r" to a unit in PC mode and reads its reply, on the thread that owns the
/// port. The report when a reply ending with the prompt came, however much of it could be
/// read; nothing when the command was not written or no complete reply came within 1 s of
/// the pause.
std::optional<HistoryReport> ReadHistory(link::SerialPort& port);

}  // namespace quivo::protocol
