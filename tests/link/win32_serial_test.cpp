// The Win32 serial device and the serial link on a COM port that Wine maps to the Linux
// simulated unit's pseudo-terminal; tests/wine/sim_on_com_port.sh maps it and names it in
// QUIVO_TEST_PORT, and the file where the unit records what it received in
// QUIVO_TEST_UNIT_RECORD. The unit's faults are fixed when it starts: "BZC R" is never answered and
// HIST floods, or, for the HangUp cases alone, the line dies half way through the HIST reply.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/process/cpu_time.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "link/serial_port.h"
#include "platform/serial/deadline.h"
#include "platform/serial/port_diagnosis.h"
#include "platform/serial/serial_device.h"

namespace quivo::link {
namespace {

using namespace std::chrono_literals;
using platform::Deadline;
using platform::SerialDevice;
using platform::WriteResult;

// The link's time-outs, but a write may take `constantMs` whatever its length; 0 for no limit.
platform::PortTimeouts WithWriteTimeOut(int constantMs)
{
    platform::PortTimeouts timeouts = kPortTimeouts;
    timeouts.writeTotalMultiplier = 0;
    timeouts.writeTotalConstant = constantMs;
    return timeouts;
}

// The unit ignores line feeds everywhere, so they make long writes that change nothing.
std::string LineFeeds(std::size_t count)
{
    return std::string(count, '\n');
}

std::span<const std::uint8_t> Bytes(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Wine differs from Windows in a few things these cases look at; each check it cannot make
// says why where it is skipped.
bool UnderWine()
{
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

using platform::ProcessCpuTime;

std::string EnvironmentText(const char* name)
{
    const char* text = std::getenv(name);
    return text ? text : "";
}

std::string RecordText(const std::string& record)
{
    std::ifstream file(record, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Whether the unit has received `text` after the first `known` bytes of its record before the
// limit: the unit lives in another process, and what reached it shows only there. The record
// holds the whole run, earlier cases' commands too.
bool UnitReceived(const std::string& record, std::size_t known, const std::string& text,
                  std::chrono::milliseconds limit)
{
    const Deadline deadline(limit);
    for (;;) {
        const std::string received = RecordText(record);
        if (received.size() > known && received.find(text, known) != std::string::npos)
            return true;
        if (deadline.Passed())
            return false;
        ::Sleep(10);
    }
}

std::chrono::milliseconds Since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

// True when the call returns within the limit; a hang shows as a missed limit, not as a
// test that never ends.
bool EndsWithin(std::function<void()> call, std::chrono::milliseconds limit)
{
    auto running = std::async(std::launch::async, std::move(call));
    return running.wait_for(limit) == std::future_status::ready;
}

std::string Taken(SerialPort& port)
{
    std::array<std::uint8_t, ReceiveRing::kCapacity> buffer{};
    const int n = port.TakeReceived(buffer);
    return std::string(buffer.begin(), buffer.begin() + n);
}

// Sends a command and collects the reply up to the prompt, or whatever came before the limit.
std::string Exchange(SerialPort& port, const std::string& command, std::chrono::milliseconds limit = 2s)
{
    port.ClearRing();
    port.SetReplyExpected(true);
    std::string reply;
    if (port.SerialWrite(command) == WriteResult::Written) {
        const Deadline deadline(limit);
        while (reply.find('>') == std::string::npos && port.WaitReceived(1, deadline))
            reply += Taken(port);
    }
    port.SetReplyExpected(false);
    return reply;
}

// Up to `count` bytes the device hands on before the limit, by the reader's own two steps
// but one byte a read, so that what one wait took comes out over several reads.
std::string ReadFromDevice(SerialDevice& device, std::size_t count, std::chrono::milliseconds limit)
{
    const Deadline deadline(limit);
    std::string received;
    while (received.size() < count && !deadline.Passed()) {
        if (device.WaitForInput() <= 0)
            continue;
        std::array<std::uint8_t, 1> byte{};
        if (device.Read(byte) == 1)
            received += static_cast<char>(byte[0]);
    }
    return received;
}

class ComPortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(port.empty()) << "run by tests/wine/sim_on_com_port.sh, which names the port in QUIVO_TEST_PORT";
        ASSERT_FALSE(unitRecord.empty()) << "run by tests/wine/sim_on_com_port.sh, which names the unit's record";
    }

    platform::PortConfig Config() const { return platform::PortConfig{.portName = port}; }

    void OpenDevice(SerialDevice& device, const platform::PortTimeouts& timeouts = kPortTimeouts) const
    {
        ASSERT_TRUE(device.Open(port));
        device.PurgeInput();
        ASSERT_TRUE(device.Configure(platform::PortConfig{}));
        ASSERT_TRUE(device.SetTimeouts(timeouts));
    }

    const std::string port = EnvironmentText("QUIVO_TEST_PORT");
    const std::string unitRecord = EnvironmentText("QUIVO_TEST_UNIT_RECORD");
};

TEST_F(ComPortTest, OpensByEveryFormOfThePortName)
{
    std::string lower = port;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    struct Case {
        const char* name;
        std::string portName;
    };
    const Case cases[] = {
        {"as the port list shows it", port},
        {"in lower case", lower},
        {"as a device path", "\\\\.\\" + port},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SerialPort link;
        ASSERT_TRUE(link.OpenPort(platform::PortConfig{.portName = c.portName}));
        EXPECT_EQ(Exchange(link, "\x03"), "$>");
        link.ClosePort();
        EXPECT_FALSE(link.IsOpen());
    }
}

TEST_F(ComPortTest, ExchangeOfHandshakeAndReadCommand)
{
    SerialPort link;
    ASSERT_TRUE(link.OpenPort(Config()));
    EXPECT_EQ(Exchange(link, "\x03"), "$>");
    const std::string reply = Exchange(link, "ASI R\r");
    EXPECT_GT(reply.size(), 1u);
    EXPECT_EQ(reply.back(), '>') << reply;
    EXPECT_EQ(link.SerialWrite("EXIT\r"), WriteResult::Written);
}

// The line settings belong to the port, so a handle opened after the link closed shows them.
TEST_F(ComPortTest, OpensAt115200EightNoneOneWithoutFlowControl)
{
    SerialPort link;
    ASSERT_TRUE(link.OpenPort(Config()));
    link.ClosePort();
    const std::wstring path = L"\\\\.\\" + std::wstring(port.begin(), port.end());
    const HANDLE handle =
        ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    const BOOL read = ::GetCommState(handle, &dcb);
    ::CloseHandle(handle);
    ASSERT_TRUE(read);
    EXPECT_EQ(dcb.BaudRate, 115200u);
    EXPECT_EQ(dcb.ByteSize, 8);
    EXPECT_EQ(dcb.Parity, NOPARITY);
    EXPECT_EQ(dcb.StopBits, ONESTOPBIT);
    EXPECT_TRUE(dcb.fBinary);
    EXPECT_FALSE(dcb.fParity);
    EXPECT_FALSE(dcb.fOutxCtsFlow);
    EXPECT_FALSE(dcb.fOutxDsrFlow);
    EXPECT_FALSE(dcb.fOutX);
    EXPECT_FALSE(dcb.fInX);
    // A pseudo-terminal has no modem lines: Wine reports DTR and RTS as enabled whatever was set.
    if (UnderWine())
        return;
    EXPECT_EQ(dcb.fRtsControl, static_cast<DWORD>(RTS_CONTROL_DISABLE));
    EXPECT_EQ(dcb.fDtrControl, static_cast<DWORD>(DTR_CONTROL_DISABLE));
}

TEST_F(ComPortTest, NamesThatOpenNoSerialPortAreDiagnosed)
{
    using platform::PortProblem;
    struct Case {
        const char* name;
        std::string portName;
        PortProblem problem;
    };
    const Case cases[] = {
        {"no such port", "COM0", PortProblem::Missing},
        {"empty name from an empty port list", "", PortProblem::Missing},
        {"name in Japanese", "ポート", PortProblem::Missing},
        {"bytes that are no UTF-8", "COM\xff", PortProblem::Missing},
        {"a device that is no serial port", "NUL", PortProblem::NotATerminal},
        {"the unit's port", port, PortProblem::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::PortDiagnosis diagnosis = platform::DiagnosePortOpen(c.portName);
        EXPECT_EQ(diagnosis.problem, c.problem) << "error " << diagnosis.error;
        EXPECT_EQ(platform::PortProblemText(diagnosis).empty(), c.problem == PortProblem::None);
        SerialPort link;
        EXPECT_EQ(link.OpenPort(platform::PortConfig{.portName = c.portName}), c.problem == PortProblem::None);
        link.ClosePort();
    }
}

// A port that refuses the line settings stays open until ClosePort, which every caller
// calls after a failed OpenPort.
TEST_F(ComPortTest, PortRefusingItsSettingsStaysOpenUntilClosed)
{
    struct Case {
        const char* name;
        platform::PortConfig config;
    };
    const Case cases[] = {
        {"nine data bits", platform::PortConfig{.portName = port, .byteSize = 9}},
        {"a parity code the system lacks", platform::PortConfig{.portName = port, .parity = 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SerialPort link;
        EXPECT_FALSE(link.OpenPort(c.config));
        EXPECT_TRUE(link.IsOpen());
        link.ClosePort();
        EXPECT_FALSE(link.IsOpen());
    }
    SerialPort link;
    ASSERT_TRUE(link.OpenPort(Config()));
    EXPECT_EQ(Exchange(link, "\x03"), "$>");
}

// Any other failure is told in the system's own words, on one line.
TEST_F(ComPortTest, OtherProblemsAreToldInTheSystemsWords)
{
    const std::string text = platform::PortProblemText({platform::PortProblem::Other, ERROR_GEN_FAILURE});
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << text;
}

TEST_F(ComPortTest, SecondOpenOfAnOpenPortIsRefused)
{
    SerialPort holder;
    ASSERT_TRUE(holder.OpenPort(Config()));
    // Wine maps the port onto a Unix device that any number of handles may open.
    if (UnderWine())
        GTEST_SKIP() << "Wine lets a second handle open a COM port; Windows refuses it";
    SerialPort second;
    EXPECT_FALSE(second.OpenPort(Config()));
    EXPECT_EQ(platform::DiagnosePortOpen(port).problem, platform::PortProblem::Busy);
}

TEST_F(ComPortTest, DeviceWaitInSilenceEndsByTheReadTimeOut)
{
    SerialDevice device;
    OpenDevice(device);
    std::array<std::uint8_t, 100> chunk{};
    int waiting = -1;
    int read = -1;
    EXPECT_TRUE(EndsWithin([&] { waiting = device.WaitForInput(); }, 3s));
    EXPECT_TRUE(EndsWithin([&] { read = device.Read(chunk); }, 3s));
    EXPECT_EQ(waiting, 0);
    EXPECT_EQ(read, 0);
}

// The wait is itself a read: what it took must come out of the following reads, in order,
// however small they are.
TEST_F(ComPortTest, DeviceHandsOnWhatItsWaitTookInOrder)
{
    SerialDevice device;
    OpenDevice(device);
    ASSERT_EQ(device.Write(Bytes("\x03"), 10s), WriteResult::Written);
    EXPECT_EQ(ReadFromDevice(device, 2, 2s), "$>");
}

TEST_F(ComPortTest, WakeEndsTheDeviceWaitAtOnce)
{
    struct Case {
        const char* name;
        std::chrono::milliseconds before;  // how long the wait runs before the wake
    };
    // Before the read starts, while it is pending, and close to its time-out.
    const Case cases[] = {{"at once", 0ms}, {"while the read is pending", 50ms}, {"near the read's time-out", 280ms}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SerialDevice device;
        OpenDevice(device);
        auto waiting = std::async(std::launch::async, [&] { return device.WaitForInput(); });
        std::this_thread::sleep_for(c.before);
        const auto woken = std::chrono::steady_clock::now();
        device.Wake();
        ASSERT_EQ(waiting.wait_for(1s), std::future_status::ready);
        EXPECT_LT(Since(woken), 100ms);
        EXPECT_EQ(waiting.get(), 0);
        // Every later wait ends at once too.
        std::array<std::uint8_t, 100> chunk{};
        EXPECT_TRUE(EndsWithin([&] { EXPECT_EQ(device.WaitForInput(), 0); }, 100ms));
        EXPECT_TRUE(EndsWithin([&] { EXPECT_EQ(device.Read(chunk), 0); }, 100ms));
    }
}

// The user waits on ClosePort at the end of every operation; the reader is mostly inside a
// read of the silent line then, at any point of its time-out (up to 300 ms). Closing wakes
// the read instead of waiting it out: a close that waited would take 150 ms in the middle of
// these rounds. The longest round only shows that nothing hangs, with room for a busy machine.
TEST_F(ComPortTest, ClosePortOnASilentUnitDoesNotWaitOutTheRead)
{
    constexpr int kRounds = 50;
    std::vector<std::chrono::microseconds> took;
    SerialPort link;
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_TRUE(link.OpenPort(Config()));
        std::this_thread::sleep_for(std::chrono::milliseconds(round * 37 % 300));
        const auto start = std::chrono::steady_clock::now();
        link.ClosePort();
        took.push_back(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
    }
    std::sort(took.begin(), took.end());
    std::printf("ClosePort on a silent unit over %d rounds: median %.2f ms, max %.2f ms\n", kRounds,
                took[kRounds / 2].count() / 1000.0, took.back().count() / 1000.0);
    EXPECT_LT(took[kRounds / 2], 100ms);
    EXPECT_LT(took.back(), 1s);
}

TEST_F(ComPortTest, SilentUnitCostsNoCpuWhileTheExchangeWaits)
{
    SerialPort link;
    ASSERT_TRUE(link.OpenPort(Config()));
    ASSERT_EQ(Exchange(link, "\x03"), "$>");
    const auto cpuBefore = ProcessCpuTime();
    EXPECT_EQ(Exchange(link, "BZC R\r", 1s), "");
    const auto cpu = std::chrono::duration_cast<std::chrono::milliseconds>(ProcessCpuTime() - cpuBefore);
    std::printf("CPU time over a 1 s wait on a silent unit: %lld ms\n", static_cast<long long>(cpu.count()));
    EXPECT_LT(cpu, 100ms);
}

TEST_F(ComPortTest, FloodFillsTheRingAndTheLinkStillCloses)
{
    SerialPort link;
    ASSERT_TRUE(link.OpenPort(Config()));
    ASSERT_EQ(Exchange(link, "\x03"), "$>");
    link.ClearRing();
    link.SetReplyExpected(true);
    ASSERT_EQ(link.SerialWrite("HIST\r"), WriteResult::Written);
    // A ring that overflows starts afresh, so the flood shows as the overflow mark.
    const Deadline deadline(2s);
    while (!link.RingOverflowed() && !deadline.Passed())
        link.WaitReceived(ReceiveRing::kCapacity, Deadline(50ms));
    EXPECT_TRUE(link.RingOverflowed());
    const std::string kept = Taken(link);
    EXPECT_EQ(kept, std::string(kept.size(), '*'));
    // Again, closing while the flood comes in.
    ASSERT_EQ(link.SerialWrite("HIST\r"), WriteResult::Written);
    EXPECT_TRUE(EndsWithin([&] { link.ClosePort(); }, 1s));
}

// An operation ends with EXIT and closes the port at once: the command must still reach
// the unit, behind a long write that a driver on Windows may still be sending when the port
// closes. (Under Wine a completed write is already in the pseudo-terminal.) The next operation
// opens the port again at once, and opening must not discard what the unit has not yet read.
TEST_F(ComPortTest, WrittenCommandStillLeavesWhenThePortClosesAtOnce)
{
    SerialPort link;
    ASSERT_TRUE(link.OpenPort(Config()));
    ASSERT_EQ(Exchange(link, "\x03"), "$>");
    const std::size_t before = RecordText(unitRecord).size();
    ASSERT_EQ(link.SerialWrite(LineFeeds(30000) + "EXIT\r"), WriteResult::Written);
    link.ClosePort();
    ASSERT_TRUE(link.OpenPort(Config()));
    // Out of PC mode the unit answers nothing but the handshake.
    EXPECT_EQ(Exchange(link, "ASI R\r", 1s), "");
    EXPECT_EQ(Exchange(link, "\x03"), "$>");
    EXPECT_EQ(Exchange(link, "ASI R\r").back(), '>');
    EXPECT_TRUE(UnitReceived(unitRecord, before, std::string("EXIT\rASI R\r") + '\x03' + "ASI R\r", 10s));
}

TEST_F(ComPortTest, WriteEndedByTheDriversWriteTimeOutIsShort)
{
    // Wine does not apply the port's write time-outs: a write there runs until it is done or
    // cancelled, so only the caller's limit can end it.
    if (UnderWine())
        GTEST_SKIP() << "Wine keeps no write time-out on a COM port";
    SerialDevice device;
    OpenDevice(device, WithWriteTimeOut(1));
    EXPECT_EQ(device.Write(Bytes(LineFeeds(4'000'000)), 10s), WriteResult::WrittenShort);
}

// A write still going at the caller's limit is cancelled before the call returns, and the
// port goes on working. On a busy machine the caller can lose the processor for longer than
// the whole write takes and find it done at its limit: a few tries, of which one must be
// cancelled (a write never cancelled is done every time).
TEST_F(ComPortTest, WriteStillGoingAtTheCallersLimitTimesOut)
{
    SerialDevice device;
    OpenDevice(device, WithWriteTimeOut(0));
    WriteResult result = WriteResult::Written;
    for (int attempt = 0; attempt < 3 && result != WriteResult::TimedOut; ++attempt)
        result = device.Write(Bytes(LineFeeds(4'000'000)), 5ms);
    EXPECT_EQ(result, WriteResult::TimedOut);
    ASSERT_EQ(device.Write(Bytes("\x03"), 10s), WriteResult::Written);
    EXPECT_EQ(ReadFromDevice(device, 2, 2s), "$>");
}

// The unit's line dies half way through the HIST reply: the half that came is kept, the
// reader rests instead of spinning on the dead line, writes are refused and the port closes.
TEST_F(ComPortTest, HangUpMidReplyEndsWaitsWithoutSpinning)
{
    SerialPort link;
    ASSERT_TRUE(link.OpenPort(Config()));
    ASSERT_EQ(Exchange(link, "\x03"), "$>");
    const std::string reply = Exchange(link, "HIST\r", 1s);
    EXPECT_FALSE(reply.empty());
    EXPECT_EQ(reply.find('>'), std::string::npos) << reply;
    const auto cpuBefore = ProcessCpuTime();
    EXPECT_FALSE(link.WaitReceived(1, Deadline(1s)));
    const auto cpu = std::chrono::duration_cast<std::chrono::milliseconds>(ProcessCpuTime() - cpuBefore);
    std::printf("CPU time over 1 s on a dead line: %lld ms\n", static_cast<long long>(cpu.count()));
    EXPECT_LT(cpu, 200ms);
    EXPECT_EQ(link.SerialWrite("EXIT\r"), WriteResult::Refused);
    EXPECT_TRUE(EndsWithin([&] { link.ClosePort(); }, 1s));
}

}  // namespace
}  // namespace quivo::link
