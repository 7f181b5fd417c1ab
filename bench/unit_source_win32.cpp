// A unit for each run on Windows: only the named port. The simulator is a pseudo-terminal
// program; bench/wine-bench.sh starts it on Linux and maps its terminal as a COM port.
#include "bench/unit_source.h"

namespace quivo::bench {

RunMeasurement WithUnit(const UnitSource& source, const std::function<RunMeasurement(const std::string&)>& measure)
{
    if (source.port.empty())
        return FailedRun("no --port given: on Windows the bench needs the COM port of a unit");
    return measure(source.port);
}

}  // namespace quivo::bench
