// Fetching the history report from the unit.
#include "protocol/history_query.h"

#include <thread>

#include "protocol/exchange_frame.h"
#include "protocol/history_reply.h"

namespace quivo::protocol {

int ReadHistory(link::SerialPort& port, HistoryReport& report) {
    if (!StartExchange(port, "HIST\r")) return 0;
    std::this_thread::sleep_for(kPromptedReplyPause);
    const auto reply = CollectPromptedReply(port);
    if (!reply) return 0;
    ParseHistoryReply(*reply, report);
    return 1;
}

}  // namespace quivo::protocol
