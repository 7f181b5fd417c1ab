// Timing one transfer: wall clock, CPU clock and the floor it is held against.
#include "bench/bench_run.h"

#include "bench/protocol_floor.h"
#include "link/serial_port.h"
#include "platform/process/cpu_time.h"

namespace quivo::bench {

using Clock = std::chrono::steady_clock;
using std::chrono::duration_cast;
using std::chrono::microseconds;

RunMeasurement FailedRun(std::string why)
{
    RunMeasurement measurement;
    measurement.outcome.ok = false;
    measurement.outcome.failure = std::move(why);
    return measurement;
}

RunMeasurement MeasureRun(Transfer transfer, const std::string& portName)
{
    link::SerialPort port;
    const auto openStart = Clock::now();
    // The port's end closes it, after a failed OpenPort too.
    if (!port.OpenPort(platform::PortConfig{.portName = portName}))
        return FailedRun("OpenPort " + portName);
    const auto opened = Clock::now();

    RunMeasurement measurement;
    const auto cpuStart = platform::ProcessCpuTime();
    const auto start = Clock::now();
    measurement.outcome = transfer == Transfer::Read ? RunFullRead(port) : RunFullWrite(port);
    const auto end = Clock::now();
    measurement.cpu = platform::ProcessCpuTime() - cpuStart;

    port.ClosePort();
    const auto closed = Clock::now();
    measurement.wall = duration_cast<microseconds>(end - start);
    measurement.openClose = duration_cast<microseconds>((opened - openStart) + (closed - end));
    const auto pauses = transfer == Transfer::Read ? kReadPauses : kWritePauses;
    measurement.floor = pauses + WireTime(measurement.outcome.commandBytes + measurement.outcome.replyBytes);
    return measurement;
}

}  // namespace quivo::bench
