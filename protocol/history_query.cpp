// Fetching the history report from the unit.
#include "history_query.h"

#include <thread>

#include "exchange_frame.h"
#include "history_reply.h"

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
