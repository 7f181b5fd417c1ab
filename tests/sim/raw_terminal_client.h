// A bare termios client on the simulated unit's terminal, so these tests need no link code.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <string_view>

namespace quivo::sim::test {

class RawTerminalClient {
public:
    using Clock = std::chrono::steady_clock;

    explicit RawTerminalClient(const std::string& path)
        : fd_(::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {
        if (fd_ < 0) return;
        termios settings{};
        ::tcgetattr(fd_, &settings);
        ::cfmakeraw(&settings);
        ::cfsetispeed(&settings, B115200);
        ::cfsetospeed(&settings, B115200);
        ::tcsetattr(fd_, TCSANOW, &settings);
    }
    ~RawTerminalClient() { Close(); }
    RawTerminalClient(const RawTerminalClient&) = delete;
    RawTerminalClient& operator=(const RawTerminalClient&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    void Close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    bool Send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    /// Collects what arrives until it ends with `tail`, the line dies or the time is up.
    std::string ReadUntilEndsWith(std::string_view tail,
                                  std::chrono::milliseconds timeout = std::chrono::seconds{3}) {
        std::string collected;
        const auto deadline = Clock::now() + timeout;
        while (!EndsWith(collected, tail) && ReadSome(collected, deadline)) {
        }
        return collected;
    }

    /// Collects what arrives until at least `count` bytes are there, or the time is up.
    std::string ReadAtLeast(std::size_t count,
                            std::chrono::milliseconds timeout = std::chrono::seconds{3}) {
        std::string collected;
        const auto deadline = Clock::now() + timeout;
        while (collected.size() < count && ReadSome(collected, deadline)) {
        }
        return collected;
    }

    /// Waits for the line to die (POLLHUP or a failing read); true if it did in time.
    bool WaitForHangUp(std::chrono::milliseconds timeout = std::chrono::seconds{3}) {
        std::string ignored;
        const auto deadline = Clock::now() + timeout;
        while (ReadSome(ignored, deadline)) {
        }
        return hungUp_;
    }

private:
    static bool EndsWith(std::string_view text, std::string_view tail) {
        return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
    }

    // One poll and read; false once the deadline has passed or the line is dead.
    bool ReadSome(std::string& collected, Clock::time_point deadline) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd fd{fd_, POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(left.count())) <= 0) return true;
        char buffer[256];
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n > 0) {
            collected.append(buffer, static_cast<std::size_t>(n));
            return true;
        }
        if (n < 0 && errno == EAGAIN) return true;
        hungUp_ = true;
        return false;
    }

    int fd_ = -1;
    bool hungUp_ = false;
};

}  // namespace quivo::sim::test
