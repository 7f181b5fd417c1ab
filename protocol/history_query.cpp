// Fetching the history report from the unit.
#include "protocol/history_query.h"

#include <thread>

#include "protocol/exchange_frame.h"
#include "protocol/history_reply.h"

namespace quivo::protocol {

std::optional<HistoryReport> ReadHistory(link::SerialPort& port)
{
    if (!StartExchange(port, "HIST\r"))
        return std::nullopt;
    std::this_thread::sleep_for(kPromptedReplyPause);
    const auto reply = CollectPromptedReply(port);
    if (!reply)
        return std::nullopt;
    HistoryReport report;
    ParseHistoryReply(*reply, report);
    return report;
}

}  // namespace quivo::protocol
