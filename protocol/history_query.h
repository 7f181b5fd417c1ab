// The query of the unit's measured maximum intensity and operation history.
#pragma once

#include "protocol/history_report.h"
#include "link/serial_port.h"

namespace quivo::protocol {

/// Sends "HIST\r" to a unit in PC mode and reads its reply into report, on the thread
/// that owns the port. 1 when a reply ending with the prompt came, however much of it
/// could be read; 0, report unchanged, when the command was not written or no complete
/// reply came within 1 s of the pause.
int ReadHistory(link::SerialPort& port, HistoryReport& report);

}  // namespace quivo::protocol
