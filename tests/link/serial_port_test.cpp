// The serial link against the simulated unit on a pseudo-terminal: opening and refusing
// ports, the line settings, the reader thread keeping or dropping bytes, writes, and
// closing in every state without leaving a thread or a descriptor behind.
#include "link/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/process/cpu_time.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <thread>

#include "platform/serial/terminal_pair_posix.h"
#include "sim/simulated_unit.h"

namespace quivo::link {
namespace {

using namespace std::chrono_literals;

platform::PortConfig ConfigFor(const std::string& name)
{
    return platform::PortConfig{.portName = name};
}

std::string Taken(SerialPort& port)
{
    std::array<std::uint8_t, ReceiveRing::kCapacity> buffer{};
    const int n = port.TakeReceived(buffer);
    return std::string(buffer.begin(), buffer.begin() + n);
}

// ClosePort must end the reader whatever it is doing; a hang shows as a missed limit.
bool ClosesWithin(SerialPort& port, std::chrono::milliseconds limit)
{
    auto closing = std::async(std::launch::async, [&] { port.ClosePort(); });
    return closing.wait_for(limit) == std::future_status::ready;
}

using platform::ProcessCpuTime;

// True once `count` bytes wait unread in the unit's side of a terminal, at most `limit`.
bool WaitQueued(int masterFd, int count, std::chrono::milliseconds limit)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    int queued = 0;
    while (::ioctl(masterFd, FIONREAD, &queued) == 0 && queued < count && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(1ms);
    return queued >= count;
}

// What the unit's side of a terminal reads until `count` bytes have come or `limit` passes.
std::string ReadUpTo(int masterFd, std::size_t count, std::chrono::milliseconds limit)
{
    std::string text;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (text.size() < count) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd readable{masterFd, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&readable, 1, static_cast<int>(left.count())) <= 0)
            break;
        char buffer[1024];
        const ssize_t n = ::read(masterFd, buffer, std::min(sizeof buffer, count - text.size()));
        if (n > 0)
            text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

std::size_t Entries(const char* directory)
{
    const std::filesystem::directory_iterator entries(directory);
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

// A second descriptor of the unit's terminal, opened before the port takes it for itself:
// the line settings and the input queue belong to the terminal, so they show here too.
class TerminalView {
public:
    explicit TerminalView(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY)) {}
    ~TerminalView() { ::close(fd_); }
    TerminalView(const TerminalView&) = delete;
    TerminalView& operator=(const TerminalView&) = delete;

    termios Settings() const
    {
        termios tio{};
        ::tcgetattr(fd_, &tio);
        return tio;
    }

    int Apply(const termios& tio) const { return ::tcsetattr(fd_, TCSANOW, &tio); }

    /// True once the port has read everything the unit sent, at most timeout.
    bool InputDrained(std::chrono::milliseconds timeout) const
    {
        const auto end = std::chrono::steady_clock::now() + timeout;
        int queued = 0;
        while (::ioctl(fd_, FIONREAD, &queued) == 0 && queued > 0) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::yield();
        }
        return queued == 0;
    }

private:
    int fd_;
};

class SerialPortTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(unit.Start()); }

    sim::SimulatedUnit unit;
};

TEST_F(SerialPortTest, PortsThatCannotBeOpenedLeaveNothingOpen)
{
    SerialPort holder;
    ASSERT_TRUE(holder.OpenPort(ConfigFor(unit.DevicePath())));
    {
        std::ofstream("not-a-port") << "x";
    }

    struct Case {
        const char* name;
        std::string portName;
    };
    const Case cases[] = {
        {"missing device", "/dev/quivo-no-such-port"},
        {"empty name from an empty port list", ""},
        {"not a terminal", "./not-a-port"},
        {"held by another port", unit.DevicePath()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SerialPort port;
        EXPECT_FALSE(port.OpenPort(ConfigFor(c.portName)));
        EXPECT_FALSE(port.IsOpen());
        port.ClosePort();
        port.ClosePort();
    }
}

TEST_F(SerialPortTest, PortRefusingItsSettingsStaysOpenUntilClosed)
{
    SerialPort port;
    SerialPort second;
    // One and a half stop bits are a setting a terminal does not have.
    EXPECT_FALSE(port.OpenPort(platform::PortConfig{.portName = unit.DevicePath(), .stopBits = 1}));
    EXPECT_TRUE(port.IsOpen());
    EXPECT_FALSE(second.OpenPort(ConfigFor(unit.DevicePath())));
    port.ClosePort();
    EXPECT_FALSE(port.IsOpen());
    EXPECT_TRUE(second.OpenPort(ConfigFor(unit.DevicePath())));
    second.ClosePort();
}

TEST_F(SerialPortTest, LineRunsAt115200EightNoneOneRawWithoutFlowControl)
{
    const TerminalView view(unit.DevicePath());
    SerialPort port;
    ASSERT_TRUE(port.OpenPort(ConfigFor(unit.DevicePath())));
    const termios tio = view.Settings();
    EXPECT_EQ(::cfgetospeed(&tio), B115200);
    EXPECT_EQ(::cfgetispeed(&tio), B115200);
    EXPECT_EQ(tio.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
    EXPECT_EQ(tio.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
    EXPECT_EQ(tio.c_cflag & (CLOCAL | CREAD), static_cast<tcflag_t>(CLOCAL | CREAD));
    EXPECT_EQ(tio.c_iflag & (INPCK | IXON | IXOFF | ICRNL | ISTRIP), 0u);
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
}

// Raw mode is for the length of one use: a terminal left without echo and line editing
// (a shell's own /dev/tty named as the port) would be of no use afterwards.
TEST_F(SerialPortTest, ClosingGivesTheTerminalItsSettingsBack)
{
    const TerminalView view(unit.DevicePath());
    termios cooked = view.Settings();
    cooked.c_lflag |= ICANON | ECHO | ISIG;
    cooked.c_iflag |= ICRNL;
    cooked.c_oflag |= OPOST;
    ::cfsetispeed(&cooked, B9600);
    ::cfsetospeed(&cooked, B9600);
    ASSERT_EQ(view.Apply(cooked), 0);
    SerialPort port;
    ASSERT_TRUE(port.OpenPort(ConfigFor(unit.DevicePath())));
    EXPECT_EQ(view.Settings().c_lflag & ICANON, 0u);
    port.ClosePort();
    const termios after = view.Settings();
    EXPECT_EQ(after.c_lflag & (ICANON | ECHO | ISIG), static_cast<tcflag_t>(ICANON | ECHO | ISIG));
    EXPECT_EQ(after.c_iflag & ICRNL, static_cast<tcflag_t>(ICRNL));
    EXPECT_EQ(after.c_oflag & OPOST, static_cast<tcflag_t>(OPOST));
    EXPECT_EQ(::cfgetospeed(&after), B9600);
}

TEST_F(SerialPortTest, BytesWhileAReplyIsExpectedReachTheRingInOrder)
{
    SerialPort port;
    ASSERT_TRUE(port.OpenPort(ConfigFor(unit.DevicePath())));
    std::string sent;
    for (int i = 0; i < 250; ++i)
        sent += static_cast<char>('!' + i % 90);
    port.SetReplyExpected(true);
    unit.SendUnasked(sent);
    ASSERT_TRUE(port.WaitReceived(250, platform::Deadline(2s)));
    port.SetReplyExpected(false);
    EXPECT_EQ(Taken(port), sent);
}

TEST_F(SerialPortTest, BytesWhileNoReplyIsExpectedAreReadAndDropped)
{
    const TerminalView view(unit.DevicePath());
    SerialPort port;
    ASSERT_TRUE(port.OpenPort(ConfigFor(unit.DevicePath())));
    unit.SendUnasked("OK\r\n>");
    ASSERT_TRUE(view.InputDrained(2s));
    // The reader ends its read of them within 300 ms; they must not turn up in the ring.
    EXPECT_FALSE(port.WaitReceived(1, platform::Deadline(500ms)));
}

TEST_F(SerialPortTest, WriteReachesTheUnit)
{
    SerialPort port;
    ASSERT_TRUE(port.OpenPort(ConfigFor(unit.DevicePath())));
    EXPECT_EQ(port.SerialWrite("\x03"), platform::WriteResult::Written);
    EXPECT_TRUE(unit.WaitForReceived("\x03", 10s));
}

TEST_F(SerialPortTest, DeadLineRefusesWritesAndStillCloses)
{
    SerialPort port;
    ASSERT_TRUE(port.OpenPort(ConfigFor(unit.DevicePath())));
    unit.SetFault("ETX", sim::Fault::HangUp);
    ASSERT_EQ(port.SerialWrite("\x03"), platform::WriteResult::Written);
    ASSERT_TRUE(unit.WaitForReceived("\x03", 10s));
    const auto end = std::chrono::steady_clock::now() + 2s;
    platform::WriteResult result = platform::WriteResult::Written;
    while (result == platform::WriteResult::Written && std::chrono::steady_clock::now() < end) {
        result = port.SerialWrite("EXIT\r");
    }
    EXPECT_EQ(result, platform::WriteResult::Refused);
    EXPECT_TRUE(ClosesWithin(port, 1s));
}

// An operation ends with EXIT and closes the port at once; what was written must still go
// out. A long write leaves bytes on the way at the moment of closing even on a fast line.
TEST_F(SerialPortTest, BytesWrittenJustBeforeClosingStillGoOut)
{
    SerialPort port;
    ASSERT_TRUE(port.OpenPort(ConfigFor(unit.DevicePath())));
    std::string sent(100000, '*');
    sent += "EXIT\r";
    EXPECT_EQ(port.SerialWrite(sent), platform::WriteResult::Written);
    port.ClosePort();
    EXPECT_TRUE(unit.WaitForReceived(sent, 10s)) << unit.ReceivedText().size() << " bytes arrived";
}

// An operation ends with EXIT and closes the port, and the next one (a write's check) opens it
// again at once. A unit takes its input at its own pace: opening must not discard what the
// last session sent and the unit has not read yet. This unit reads nothing until the port is
// open again, and its full input queue keeps the EXIT in the terminal's buffer on the way.
TEST(SerialPortReopen, OpeningKeepsWhatTheLastSessionSentAndTheUnitHasNotRead)
{
    platform::TerminalPair unitSide;
    ASSERT_TRUE(platform::OpenTerminalPair(unitSide));
    const std::string lastSession = std::string(5000, '*') + "EXIT\r";
    SerialPort port;
    ASSERT_TRUE(port.OpenPort(ConfigFor(unitSide.slavePath)));
    ASSERT_EQ(port.SerialWrite(lastSession), platform::WriteResult::Written);
    port.ClosePort();
    ASSERT_TRUE(WaitQueued(unitSide.master.Get(), 4000, 2s)) << "the unit's input queue never filled";
    ASSERT_TRUE(port.OpenPort(ConfigFor(unitSide.slavePath)));
    ASSERT_EQ(port.SerialWrite("\x03"), platform::WriteResult::Written);
    const std::string arrived = ReadUpTo(unitSide.master.Get(), lastSession.size() + 1, 2s);
    EXPECT_EQ(arrived.size(), lastSession.size() + 1);
    EXPECT_TRUE(arrived.ends_with("EXIT\r\x03")) << "no EXIT before the next session's handshake";
}

// A dead line reports itself on every look at it; the reader must wait rather than spin.
TEST_F(SerialPortTest, DeadLineDoesNotKeepTheReaderBusy)
{
    SerialPort port;
    ASSERT_TRUE(port.OpenPort(ConfigFor(unit.DevicePath())));
    unit.SetFault("ETX", sim::Fault::HangUp);
    ASSERT_EQ(port.SerialWrite("\x03"), platform::WriteResult::Written);
    ASSERT_TRUE(unit.WaitForReceived("\x03", 10s));
    const auto cpuBefore = ProcessCpuTime();
    EXPECT_FALSE(port.WaitReceived(1, platform::Deadline(600ms)));
    EXPECT_LT(ProcessCpuTime() - cpuBefore, 200ms);
}

TEST_F(SerialPortTest, ClosesPromptlyWhetherTheUnitIsSilentOrFloods)
{
    struct Case {
        const char* name;
        std::size_t unasked;
    };
    const Case cases[] = {{"silent", 0}, {"flooding", 200000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SerialPort port;
        ASSERT_TRUE(port.OpenPort(ConfigFor(unit.DevicePath())));
        if (c.unasked > 0) {
            port.SetReplyExpected(true);
            unit.SendUnasked(std::string(c.unasked, '*'));
            ASSERT_TRUE(port.WaitReceived(1, platform::Deadline(2s)));
        }
        EXPECT_TRUE(ClosesWithin(port, 1s));
        EXPECT_FALSE(port.IsOpen());
    }
}

TEST_F(SerialPortTest, OpenAndCloseLeaveNoThreadOrDescriptorBehind)
{
    // ThreadSanitizer's runtime starts a thread of its own once the process makes its first:
    // the count is taken after one open and close, so that only the reader is counted.
    SerialPort warmUp;
    ASSERT_TRUE(warmUp.OpenPort(ConfigFor(unit.DevicePath())));
    warmUp.ClosePort();
    const std::size_t fds = Entries("/proc/self/fd");
    const std::size_t threads = Entries("/proc/self/task");
    SerialPort port;
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(port.OpenPort(ConfigFor(unit.DevicePath())));
        EXPECT_EQ(Entries("/proc/self/task"), threads + 1);
        port.SetReplyExpected(true);
        unit.SendUnasked("$>");
        EXPECT_TRUE(port.WaitReceived(2, platform::Deadline(2s)));
        port.SetReplyExpected(false);
        EXPECT_EQ(Taken(port), "$>");
        port.ClosePort();
        EXPECT_EQ(Entries("/proc/self/fd"), fds);
        // The reader is joined by the close; a thread of the unit's that is just ending may
        // still be listed for a moment on a busy machine.
        const platform::Deadline settled(2s);
        while (Entries("/proc/self/task") != threads && !settled.Passed())
            std::this_thread::sleep_for(5ms);
        EXPECT_EQ(Entries("/proc/self/task"), threads);
    }
}

}  // namespace
}  // namespace quivo::link
