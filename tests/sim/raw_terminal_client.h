// A bare termios client on the simulated unit's pseudo-terminal.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "tests/sim/line_client.h"

namespace quivo::sim::test {

// LineClient on a pseudo-terminal. It uses a non-blocking descriptor and does all waiting in
// poll().
class RawTerminalClient final : public LineClient {
public:
    // O_NOCTTY keeps the pty from becoming the test's controlling terminal. O_NONBLOCK makes read
    // return EAGAIN instead of blocking.
    explicit RawTerminalClient(const std::string& path)
        : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC))
    {
        if (fd_ < 0)
            return;
        // Raw mode turns off echo, line editing and CR/LF translation, so bytes such as "\r" and
        // "\x03" pass through as sent.
        termios settings{};
        ::tcgetattr(fd_, &settings);
        ::cfmakeraw(&settings);
        ::cfsetispeed(&settings, B115200);
        ::cfsetospeed(&settings, B115200);
        ::tcsetattr(fd_, TCSANOW, &settings);
    }
    ~RawTerminalClient() override { Close(); }
    RawTerminalClient(const RawTerminalClient&) = delete;
    RawTerminalClient& operator=(const RawTerminalClient&) = delete;

    bool IsOpen() const override { return fd_ >= 0; }
    void Close() override
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    bool Send(std::string_view bytes) override
    {
        // A write may take only part of the bytes, so the loop sends the rest. A zero or failed
        // write, including EAGAIN on a full buffer, returns false.
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n <= 0)
                return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

private:
    // A dead line shows as POLLHUP with a read that fails or gives nothing.
    bool ReadSome(std::string& collected, Clock::time_point deadline) override
    {
        // Rounded up so a sub-millisecond remainder still polls for 1 ms instead of returning at
        // once.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd fd{fd_, POLLIN, 0};
        // On a timeout or poll error nothing is collected. The next call sees the deadline passed
        // and returns false.
        if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0)
            return true;
        char buffer[256];
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n > 0) {
            collected.append(buffer, static_cast<std::size_t>(n));
            return true;
        }
        // EAGAIN means the readiness poll reported no bytes yet, so the line is still live.
        if (n < 0 && errno == EAGAIN)
            return true;
        hungUp_ = true;
        return false;
    }

    // -1 marks the client as closed. Close sets it back, so the destructor never closes the
    // descriptor twice.
    int fd_ = -1;
};

}  // namespace quivo::sim::test
