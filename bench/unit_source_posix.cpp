// A unit for each run on POSIX: the named port, or quivo-sim spawned on a pseudo-terminal.
#include "bench/unit_source.h"

#include "bench/sim_process.h"

namespace quivo::bench {

RunMeasurement WithUnit(const UnitSource& source, const std::function<RunMeasurement(const std::string&)>& measure)
{
    if (!source.port.empty())
        return measure(source.port);
    SimProcess sim;
    if (!sim.Start(source.simProgram))
        return FailedRun("quivo-sim did not start from " + source.simProgram);
    return measure(sim.DevicePath());
}

}  // namespace quivo::bench
