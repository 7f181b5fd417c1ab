// quivo-cli ports: the serial ports present, with what the system knows of each.
#include "cli/exit_codes.h"
#include "cli/port_listing.h"
#include "cli/run_command.h"

namespace quivo::cli {

// A script that takes the first port listed must learn that there is none; the JSON array
// stays valid, and empty.
int RunPorts(CommandRun& run)
{
    const std::vector<platform::SerialPortInfo> ports = platform::DescribeSerialPorts();
    run.reading() << (run.options().json ? PortListingJson(ports) : PortListingText(ports));
    if (!ports.empty())
        return kExitDone;
    run.boxes().Say("シリアルポートが見つかりません");
    return kExitPort;
}

}  // namespace quivo::cli
