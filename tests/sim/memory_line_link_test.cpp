// The link on a memory port, as the demo and the Windows tests use it: the reader keeps or
// drops what arrives, a dead line neither keeps the reader busy nor holds up closing.
#include <gtest/gtest.h>

#include <array>
#include <future>
#include <string>

#include "link/serial_port.h"
#include "platform/process/cpu_time.h"
#include "sim/simulated_unit.h"

namespace quivo::sim {
namespace {

using namespace std::chrono_literals;
using link::SerialPort;
using platform::PortConfig;

// Drains the port's receive ring into a string; the buffer is as large as the ring, so one call
// takes everything it holds, and n is the number of bytes taken.
std::string Taken(SerialPort& port)
{
    std::array<std::uint8_t, link::ReceiveRing::kCapacity> buffer{};
    const int n = port.TakeReceived(buffer);
    return std::string(buffer.begin(), buffer.begin() + n);
}

bool ClosesWithin(SerialPort& port, std::chrono::milliseconds limit)
{
    // ClosePort runs on its own thread, so a close that blocks shows up as a timed-out wait rather
    // than a stuck test body.
    auto closing = std::async(std::launch::async, [&] { port.ClosePort(); });
    return closing.wait_for(limit) == std::future_status::ready;
}

class MemoryLineLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(unit_.Start(Line::Memory));
        ASSERT_TRUE(port_.OpenPort(PortConfig{.portName = unit_.DevicePath()}));
    }

    SimulatedUnit unit_;
    SerialPort port_;
};

TEST_F(MemoryLineLinkTest, HandshakeAnswerReachesTheRing)
{
    // Replies are kept only while one is expected, so this is set before the handshake byte goes
    // out and cleared once the two answer bytes are in.
    port_.SetReplyExpected(true);
    ASSERT_EQ(port_.SerialWrite("\x03"), platform::WriteResult::Written);
    ASSERT_TRUE(port_.WaitReceived(2, platform::Deadline(2s)));
    port_.SetReplyExpected(false);
    EXPECT_EQ(Taken(port_), "$>");
    EXPECT_TRUE(unit_.InPcMode());
}

TEST_F(MemoryLineLinkTest, PortHeldByTheLinkRefusesASecondOpen)
{
    SerialPort second;
    EXPECT_FALSE(second.OpenPort(PortConfig{.portName = unit_.DevicePath()}));
    port_.ClosePort();
    EXPECT_TRUE(second.OpenPort(PortConfig{.portName = unit_.DevicePath()}));
}

TEST_F(MemoryLineLinkTest, BytesWhileNoReplyIsExpectedAreDropped)
{
    unit_.SendUnasked("OK\r\n>");
    // No reply was expected, so the unit's unasked bytes are dropped and nothing reaches the ring
    // within the wait.
    EXPECT_FALSE(port_.WaitReceived(1, platform::Deadline(500ms)));
}

TEST_F(MemoryLineLinkTest, ClosesPromptlyWhileTheUnitFloods)
{
    port_.SetReplyExpected(true);
    // Keeps bytes arriving while the port is closed, so the close must get past a reader that
    // always has more to take.
    unit_.SendUnasked(std::string(200000, '*'));
    ASSERT_TRUE(port_.WaitReceived(1, platform::Deadline(2s)));
    EXPECT_TRUE(ClosesWithin(port_, 1s));
}

TEST_F(MemoryLineLinkTest, DeadLineRefusesWritesKeepsTheReaderIdleAndStillCloses)
{
    unit_.SetFault("ETX", Fault::HangUp);
    ASSERT_EQ(port_.SerialWrite("\x03"), platform::WriteResult::Written);
    // Waiting until the unit holds the ETX makes sure the hang-up has happened before the reader's
    // idleness is measured.
    ASSERT_TRUE(unit_.WaitForReceived("\x03", 10s));
    const auto cpuBefore = platform::ProcessCpuTime();
    EXPECT_FALSE(port_.WaitReceived(1, platform::Deadline(600ms)));
    // Under 200 ms of process CPU across a 600 ms wait shows the reader sleeps on the dead line
    // instead of spinning.
    EXPECT_LT(platform::ProcessCpuTime() - cpuBefore, 200ms);
    EXPECT_EQ(port_.SerialWrite("EXIT\r"), platform::WriteResult::Refused);
    EXPECT_TRUE(ClosesWithin(port_, 1s));
}

TEST_F(MemoryLineLinkTest, StoppedUnitLeavesTheLinkADeadLineThatCloses)
{
    unit_.Stop();
    EXPECT_EQ(port_.SerialWrite("\x03"), platform::WriteResult::Refused);
    EXPECT_TRUE(ClosesWithin(port_, 1s));
}

}  // namespace
}  // namespace quivo::sim
