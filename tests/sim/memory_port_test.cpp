// The memory port keeps SerialDevice's promises: one port at a time, the settings a
// terminal takes, reads under their time-outs, a wake that ends every wait, a dead line
// that ends waits without spinning, and a name that goes with the unit.
#include <gtest/gtest.h>

#include <array>
#include <future>
#include <string>
#include <string_view>

#include "link/serial_port.h"
#include "platform/process/cpu_time.h"
#include "platform/serial/serial_device.h"
#include "sim/memory_port.h"
#include "sim/simulated_unit.h"

namespace quivo::sim {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using platform::PortConfig;
using platform::SerialBackend;
using platform::SerialDevice;
using platform::WriteResult;

WriteResult WriteText(SerialBackend& port, std::string_view text, std::chrono::milliseconds limit = 1s)
{
    return port.Write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, limit);
}

std::string ReadText(SerialBackend& port, std::size_t size = 100)
{
    std::array<std::uint8_t, 4096> buffer{};
    const int n = port.Read(std::span(buffer).first(size));
    return std::string(buffer.begin(), buffer.begin() + n);
}

// The port opened by name as SerialDevice opens it, kept as a MemoryPort so that a test can
// wait for the line to die.
class MemoryPortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(unit_.Start(Line::Memory));
        Open();
        ASSERT_TRUE(port_);
    }

    void Open()
    {
        bool registered = false;
        port_.reset(dynamic_cast<MemoryPort*>(platform::OpenMemoryPort(unit_.DevicePath(), registered).release()));
        if (port_)
            port_->SetTimeouts(link::kPortTimeouts);
    }

    // Sends bytes unasked and waits until the port has them waiting.
    void ArriveUnasked(const std::string& bytes)
    {
        unit_.SendUnasked(bytes);
        ASSERT_EQ(port_->WaitForInput(), static_cast<int>(bytes.size()));
    }

    // Kills the line the way a unit dies half-way through its answer to the handshake.
    void HangUpOnHandshake()
    {
        unit_.SetFault("ETX", Fault::HangUp);
        ASSERT_EQ(WriteText(*port_, "\x03"), WriteResult::Written);
        // "$", the half of "$>" sent before the line died, is still there to be read.
        ASSERT_EQ(ReadText(*port_), "$");
        const auto end = Clock::now() + 2s;
        while (!port_->LineDead() && Clock::now() < end)
            ReadText(*port_);
        ASSERT_TRUE(port_->LineDead());
    }

    SimulatedUnit unit_;
    std::unique_ptr<MemoryPort> port_;
};

TEST_F(MemoryPortTest, EveryUnitHasANameOfItsOwnThatNoSystemPortHas)
{
    SimulatedUnit other;
    ASSERT_TRUE(other.Start(Line::Memory));
    EXPECT_NE(other.DevicePath(), unit_.DevicePath());
    for (const std::string& name : {unit_.DevicePath(), other.DevicePath()}) {
        EXPECT_EQ(name.rfind("SIM", 0), 0u) << name;
        EXPECT_EQ(name.find('/'), std::string::npos) << name;
    }
}

TEST_F(MemoryPortTest, OpensForOnePortAtATime)
{
    SerialDevice second;
    EXPECT_FALSE(second.Open(unit_.DevicePath()));
    port_.reset();
    EXPECT_TRUE(second.Open(unit_.DevicePath()));
}

TEST_F(MemoryPortTest, StopGivesTheNameUpAndKillsTheOpenPort)
{
    const std::string name = unit_.DevicePath();
    unit_.Stop();
    EXPECT_EQ(WriteText(*port_, "\x03"), WriteResult::Refused);
    bool registered = true;
    EXPECT_EQ(platform::OpenMemoryPort(name, registered), nullptr);
    EXPECT_FALSE(registered);
}

TEST_F(MemoryPortTest, TakesTheSettingsATerminalTakes)
{
    struct Case {
        const char* name;
        PortConfig settings;
        bool taken;
    };
    const Case cases[] = {
        {"the link's 115200 8N1", {}, true},
        {"9600 7E2 with parity check",
         {.baudRate = 9600, .byteSize = 7, .parity = 2, .stopBits = 2, .parityCheck = 1},
         true},
        {"mark parity, 5 bits", {.byteSize = 5, .parity = 3}, true},
        {"speed no terminal has", {.baudRate = 12345}, false},
        {"nine data bits", {.byteSize = 9}, false},
        {"four data bits", {.byteSize = 4}, false},
        {"parity code beyond space", {.parity = 5}, false},
        {"one and a half stop bits", {.stopBits = 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(port_->Configure(c.settings), c.taken);
    }
}

TEST_F(MemoryPortTest, WritesReachTheUnitAtOnceWhateverTheLimit)
{
    EXPECT_EQ(WriteText(*port_, "\x03", 0ms), WriteResult::Written);
    EXPECT_TRUE(unit_.WaitForReceived("\x03", 10s));
}

TEST_F(MemoryPortTest, BytesWrittenJustBeforeClosingStillReachTheUnit)
{
    std::string sent(100000, '*');
    sent += "EXIT\r";
    EXPECT_EQ(WriteText(*port_, sent), WriteResult::Written);
    port_.reset();
    EXPECT_TRUE(unit_.WaitForReceived(sent, 10s));
}

TEST_F(MemoryPortTest, ReadHandsOnWhatHasArrivedWithoutWaitingForMore)
{
    ArriveUnasked("$>");
    EXPECT_EQ(ReadText(*port_, 100), "$>");
}

TEST_F(MemoryPortTest, ReadTakesNoMoreThanAsked)
{
    ArriveUnasked("0123456789");
    EXPECT_EQ(ReadText(*port_, 4), "0123");
    EXPECT_EQ(port_->WaitForInput(), 6);
    EXPECT_EQ(ReadText(*port_, 100), "456789");
}

TEST_F(MemoryPortTest, ReadWaitsForTheFirstByte)
{
    auto reading = std::async(std::launch::async, [&] { return ReadText(*port_, 100); });
    ASSERT_EQ(reading.wait_for(50ms), std::future_status::timeout);
    unit_.SendUnasked("OK\r\n>");
    EXPECT_EQ(reading.get(), "OK\r\n>");
}

// A read of n bytes with nothing arriving ends after the total time-out: 2 × n + 100 ms.
TEST_F(MemoryPortTest, ReadOfSilenceEndsAtItsTotalTimeOut)
{
    struct Case {
        std::size_t size;
        std::chrono::milliseconds total;
    };
    for (const Case c : {Case{100, 300ms}, Case{10, 120ms}}) {
        SCOPED_TRACE(c.size);
        const auto start = Clock::now();
        EXPECT_EQ(ReadText(*port_, c.size), "");
        const auto took = Clock::now() - start;
        EXPECT_GE(took, c.total);
        EXPECT_LT(took, c.total + 2s);
    }
}

TEST_F(MemoryPortTest, PurgeDiscardsWhatWasReceived)
{
    ArriveUnasked("stale");
    port_->PurgeInput();
    ArriveUnasked("$>");
    EXPECT_EQ(ReadText(*port_), "$>");
}

TEST_F(MemoryPortTest, NextPortStartsWithNothingReceived)
{
    ArriveUnasked("left over");
    port_.reset();
    Open();
    ASSERT_TRUE(port_);
    ArriveUnasked("$>");
    EXPECT_EQ(ReadText(*port_), "$>");
}

TEST_F(MemoryPortTest, WakeEndsAWaitAtOnceAndEveryLaterWaitAndReadUntilClosed)
{
    auto waiting = std::async(std::launch::async, [&] { return port_->WaitForInput(); });
    ASSERT_EQ(waiting.wait_for(50ms), std::future_status::timeout);
    port_->Wake();
    ASSERT_EQ(waiting.wait_for(1s), std::future_status::ready);
    EXPECT_EQ(waiting.get(), 0);
    // With nothing received, a wait or a read that the wake did not end would block.
    const auto start = Clock::now();
    EXPECT_EQ(port_->WaitForInput(), 0);
    EXPECT_EQ(ReadText(*port_), "");
    EXPECT_LT(Clock::now() - start, 250ms);
}

TEST_F(MemoryPortTest, DeadLineRefusesWritesSettingsAndNewPorts)
{
    HangUpOnHandshake();
    EXPECT_EQ(WriteText(*port_, "EXIT\r"), WriteResult::Refused);
    EXPECT_FALSE(port_->Configure({}));
    EXPECT_EQ(ReadText(*port_), "");
    port_.reset();
    Open();
    EXPECT_FALSE(port_);
}

// A dead line ends every wait at once; the port holds each for a while so that a reader
// that loops on it does not spin.
TEST_F(MemoryPortTest, DeadLineEndsWaitsWithoutSpinning)
{
    HangUpOnHandshake();
    const auto cpuBefore = platform::ProcessCpuTime();
    const auto end = Clock::now() + 600ms;
    int waits = 0;
    while (Clock::now() < end) {
        EXPECT_EQ(port_->WaitForInput(), 0);
        ++waits;
    }
    EXPECT_LT(waits, 60);
    EXPECT_LT(platform::ProcessCpuTime() - cpuBefore, 200ms);
}

TEST_F(MemoryPortTest, WakeEndsADeadLinesWaitAtOnce)
{
    HangUpOnHandshake();
    port_->Wake();
    const auto start = Clock::now();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(port_->WaitForInput(), 0);
    EXPECT_LT(Clock::now() - start, 500ms);
}

}  // namespace
}  // namespace quivo::sim
