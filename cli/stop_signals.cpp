// The system's stop requests as the command's stop request.
#include "cli/stop_signals.h"

#include "platform/process/stop_events.h"

namespace quivo::cli {
namespace {

operations::StopRequest signalStop;

void OnStop(int reason)
{
    signalStop.Request(reason);
}

}  // namespace

const operations::StopRequest& SignalStop()
{
    return signalStop;
}

int StopOnSignals()
{
    return platform::CatchStopEvents(OnStop);
}

}  // namespace quivo::cli
