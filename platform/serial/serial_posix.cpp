// The serial device on POSIX systems: a terminal device in raw mode, waits by poll(2).
#include "platform/serial/serial_backend.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>

#include "platform/serial/deadline.h"
#include "platform/serial/exclusive_open.h"

namespace quivo::platform {
namespace {

constexpr int kDeadLineWaitMs = 100;

// The terminal settings of the line settings the port can take, one table each; a value
// without a row is refused like any other setting the port cannot take.
template <class Code>
struct CodeOf {
    unsigned value;
    Code code;
};

constexpr CodeOf<speed_t> kSpeeds[] = {
    {1200, B1200},   {2400, B2400},   {4800, B4800},     {9600, B9600},     {19200, B19200},
    {38400, B38400}, {57600, B57600}, {115200, B115200}, {230400, B230400},
};
constexpr CodeOf<tcflag_t> kSizes[] = {{5, CS5}, {6, CS6}, {7, CS7}, {8, CS8}};
constexpr CodeOf<tcflag_t> kParities[] = {
    {0, 0}, {1, PARENB | PARODD}, {2, PARENB}, {3, PARENB | CMSPAR | PARODD}, {4, PARENB | CMSPAR},
};
// One and a half stop bits have no terminal setting.
constexpr CodeOf<tcflag_t> kStopBits[] = {{0, 0}, {2, CSTOPB}};

template <class Code, std::size_t N>
bool Lookup(const CodeOf<Code> (&table)[N], unsigned value, Code& code)
{
    for (const CodeOf<Code>& row : table) {
        if (row.value == value) {
            code = row.code;
            return true;
        }
    }
    return false;
}

// A terminal device open for this process alone, with a pipe that Wake makes readable.
class PosixSerial final : public SerialBackend {
public:
    ~PosixSerial() override
    {
        // Exclusive mode belongs to the terminal, not to this descriptor: it would outlive the
        // close and turn away the next open while another program (a simulated unit) still
        // holds the terminal's other side.
        // The old settings come back once what is going out has left, so that the EXIT command
        // still goes at the unit's speed.
        if (original_)
            ::tcsetattr(fd_.Get(), TCSADRAIN, &*original_);
        ::ioctl(fd_.Get(), TIOCNXCL);
    }

    bool Open(const std::string& portName)
    {
        UniqueFd fd = OpenExclusive(portName).fd;
        if (!fd.Valid())
            return false;
        int wake[2];
        if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0)
            return false;
        // The port is this process's alone: the lock taken on opening keeps out programs that
        // lock too, and exclusive mode turns away later opens (except by the superuser, whom the
        // lock stops).
        ::ioctl(fd.Get(), TIOCEXCL);
        // Raw mode belongs to this use of the device only: a terminal left without echo and line
        // editing (a shell's own /dev/tty, a console port) is of no use to whoever comes next.
        termios tio{};
        if (::tcgetattr(fd.Get(), &tio) == 0)
            original_ = tio;
        fd_ = std::move(fd);
        wakeRead_ = UniqueFd(wake[0]);
        wakeWrite_ = UniqueFd(wake[1]);
        return true;
    }

    void PurgeInput() override { ::tcflush(fd_.Get(), TCIFLUSH); }

    bool Configure(const PortConfig& config) override
    {
        termios tio{};
        if (::tcgetattr(fd_.Get(), &tio) != 0)
            return false;
        speed_t speed{};
        tcflag_t size{}, parity{}, stop{};
        if (!Lookup(kSpeeds, config.baudRate, speed) || !Lookup(kSizes, config.byteSize, size) ||
            !Lookup(kParities, config.parity, parity) || !Lookup(kStopBits, config.stopBits, stop)) {
            return false;
        }
        // Binary transfer: no translation of line ends, no software flow control, no echo, no
        // line editing, no signals; every byte goes through as it is.
        tio.c_iflag &=
            ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY | INPCK | IGNPAR);
        if ((config.parityCheck & 1) != 0)
            tio.c_iflag |= INPCK;
        tio.c_oflag &= ~OPOST;
        tio.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
        tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
        tio.c_cflag |= size | parity | stop | CLOCAL | CREAD;
        // Reads return at once; the read time-outs are kept by Read itself.
        tio.c_cc[VMIN] = 0;
        tio.c_cc[VTIME] = 0;
        if (::cfsetispeed(&tio, speed) != 0 || ::cfsetospeed(&tio, speed) != 0)
            return false;
        if (::tcsetattr(fd_.Get(), TCSANOW, &tio) != 0)
            return false;
        // DTR and RTS stay low. A pseudo-terminal has no modem lines and refuses this.
        int lines = TIOCM_DTR | TIOCM_RTS;
        ::ioctl(fd_.Get(), TIOCMBIC, &lines);
        return true;
    }

    bool SetTimeouts(const PortTimeouts& timeouts) override
    {
        timeouts_ = timeouts;
        return true;
    }

    int WaitForInput() override
    {
        pollfd fds[2] = {{fd_.Get(), POLLIN, 0}, {wakeRead_.Get(), POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 || fds[1].revents != 0)
            return 0;
        int queued = 0;
        if ((fds[0].revents & POLLIN) && ::ioctl(fd_.Get(), FIONREAD, &queued) == 0 && queued > 0)
            return queued;
        if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
            // A dead line (an unplugged adapter, a closed peer) reports itself again at once on
            // every poll; waiting for the wake alone for a while keeps the reader from spinning.
            pollfd wake{wakeRead_.Get(), POLLIN, 0};
            ::poll(&wake, 1, kDeadLineWaitMs);
        }
        return 0;
    }

    void Wake() override
    {
        const char byte = 1;
        [[maybe_unused]] const auto written = ::write(wakeWrite_.Get(), &byte, 1);
    }

    int Read(std::span<std::uint8_t> destination) override
    {
        // Waits for the first byte up to the read's total limit, then hands on what has arrived
        // at once. Waiting for a pause after the last byte would hold every short reply back by
        // the interval, and would let bytes the unit sends just before the next command slip
        // into that command's reply.
        using std::chrono::milliseconds;
        const int n = static_cast<int>(destination.size());
        const Deadline total(milliseconds(timeouts_.readTotalMultiplier * n + timeouts_.readTotalConstant));
        for (;;) {
            pollfd fds[2] = {{fd_.Get(), POLLIN, 0}, {wakeRead_.Get(), POLLIN, 0}};
            const int ready = ::poll(fds, 2, total.RemainingMs());
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0 || fds[1].revents != 0)
                return 0;
            const ssize_t k = ::read(fd_.Get(), destination.data(), static_cast<std::size_t>(n));
            if (k > 0)
                return static_cast<int>(k);
            if (k == 0 || (errno != EAGAIN && errno != EINTR) || total.Passed())
                return 0;
        }
    }

    WriteResult Write(std::span<const std::uint8_t> bytes, std::chrono::milliseconds limit) override
    {
        // A write the system takes only in part goes on until every byte is out or the caller's
        // limit passes; a short write is never reported as written.
        const Deadline callerLimit(limit);
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t k = ::write(fd_.Get(), bytes.data() + done, bytes.size() - done);
            if (k > 0) {
                done += static_cast<std::size_t>(k);
                continue;
            }
            if (k < 0 && errno != EAGAIN && errno != EINTR)
                return done == 0 ? WriteResult::Refused : WriteResult::TimedOut;
            if (callerLimit.Passed())
                return WriteResult::TimedOut;
            pollfd out{fd_.Get(), POLLOUT, 0};
            const int ready = ::poll(&out, 1, callerLimit.RemainingMs());
            if (ready < 0 && errno != EINTR)
                return WriteResult::TimedOut;
            // A write that fails after it began never completes; it counts as timed out, at once
            // rather than after the full limit.
            if (ready > 0 && (out.revents & (POLLERR | POLLHUP | POLLNVAL)))
                return WriteResult::TimedOut;
        }
        return WriteResult::Written;
    }

private:
    UniqueFd fd_;
    std::optional<termios> original_;  // the device's settings before Configure
    UniqueFd wakeRead_;                // a pipe whose read end turns readable on Wake
    UniqueFd wakeWrite_;
    PortTimeouts timeouts_{};
};

}  // namespace

std::unique_ptr<SerialBackend> OpenSystemPort(const std::string& portName)
{
    auto port = std::make_unique<PosixSerial>();
    if (!port->Open(portName))
        return nullptr;
    return port;
}

}  // namespace quivo::platform
