// Fetching the history report from the unit.
#include "protocol/history_query.h"

#include "protocol/exchange_frame.h"
#include "protocol/history_reply.h"

namespace quivo::protocol {

std::optional<HistoryReport> ReadHistory(link::SerialPort& port)
{
    const auto reply = PromptedExchange(port, "HIST\r");
    if (!reply)
        return std::nullopt;
    HistoryReport report;
    ParseHistoryReply(*reply, report);
    return report;
}

}  // namespace quivo::protocol
