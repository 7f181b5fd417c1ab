// The tool's full read and full write, as exchange sequences timed by the bench.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "link/serial_port.h"

namespace quivo::bench {

/// How one sequence went, and the bytes it put on the line each way.
struct TransferOutcome {
    bool ok = true;
    std::string failure;  // the first exchange that failed, when !ok
    std::size_t commandBytes = 0;
    std::size_t replyBytes = 0;
    std::chrono::microseconds entry{0};  // how long EnterPcMode took
};

/// EnterPcMode, the seventeen reads each after a 5 ms pause, ReadHistory, ExitPcMode.
TransferOutcome RunFullRead(link::SerialPort& port);

/// EnterPcMode, the seventeen sets of the start values each followed by a 5 ms pause,
/// "SAVE\r", ExitPcMode.
TransferOutcome RunFullWrite(link::SerialPort& port);

}  // namespace quivo::bench
