// The history query against the simulated unit.
#include "protocol/history_query.h"

#include <gtest/gtest.h>

#include "tests/protocol/unit_on_port.h"

namespace quivo::protocol {
namespace {

using sim::Fault;
using HistoryQuery = UnitOnPort;

TEST_F(HistoryQuery, ReadsMaximumAndEvents)
{
    EnterPcModeFirst();
    unit.SetMaxIntensity(52);
    unit.SetHistory({{52, 3}, {41, 1}});
    const std::optional<HistoryReport> read = ReadHistory(port);
    ASSERT_TRUE(read.has_value());
    const HistoryReport& report = *read;
    EXPECT_EQ(report.maxIntensity, 52);
    EXPECT_EQ(report.entries[0].intensity, 52);
    EXPECT_EQ(report.entries[0].relays, 3);
    EXPECT_EQ(report.entries[1].intensity, 41);
    EXPECT_EQ(report.entries[1].relays, 1);
    EXPECT_GT(report.entries[2].intensity, 79);
    EXPECT_EQ(LogContents(), "");
}

TEST_F(HistoryQuery, FailedQueryGivesNoReport)
{
    EnterPcModeFirst();
    const Fault faults[] = {Fault::Silent, Fault::TrailingBytes, Fault::Garbage, Fault::Flood, Fault::HangUp};
    for (const Fault fault : faults) {
        SCOPED_TRACE(static_cast<int>(fault));
        unit.SetFault("HIST", fault);
        EXPECT_FALSE(ReadHistory(port).has_value());
    }
}

// More than the ring holds arrives during the pause before the reply is collected: the ring
// empties itself and only a valid-looking tail is left, which must not pass for the reply.
TEST_F(HistoryQuery, ReplyOverTheRingsCapacityFails)
{
    EnterPcModeFirst();
    const std::string tail = "79\r\n45,1\r\n>";
    for (const std::size_t size : {std::size_t{4097}, std::size_t{4111}, std::size_t{8211}}) {
        SCOPED_TRACE(size);
        unit.SetReply("HIST", std::string(size - tail.size(), ' ') + tail);
        EXPECT_FALSE(ReadHistory(port).has_value());
    }
}

}  // namespace
}  // namespace quivo::protocol
