// A bare client on the simulated unit's line, so the unit's tests need no link code: the
// same collecting reads on a pseudo-terminal and on a memory port.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace quivo::sim::test {

class LineClient {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~LineClient() = default;

    virtual bool IsOpen() const = 0;
    virtual void Close() = 0;
    /// Sends every byte; false when the line refuses them.
    virtual bool Send(std::string_view bytes) = 0;

    /// Collects what arrives until it ends with `tail`, the line dies or the time is up.
    std::string ReadUntilEndsWith(std::string_view tail, std::chrono::milliseconds timeout = std::chrono::seconds{3})
    {
        std::string collected;
        const auto deadline = Clock::now() + timeout;
        while (!EndsWith(collected, tail) && ReadSome(collected, deadline)) {
        }
        return collected;
    }

    /// Collects what arrives until at least `count` bytes are there, or the time is up.
    std::string ReadAtLeast(std::size_t count, std::chrono::milliseconds timeout = std::chrono::seconds{3})
    {
        std::string collected;
        const auto deadline = Clock::now() + timeout;
        while (collected.size() < count && ReadSome(collected, deadline)) {
        }
        return collected;
    }

    /// Waits for the line to die, reading past what still arrives; true if it did in time.
    bool WaitForHangUp(std::chrono::milliseconds timeout = std::chrono::seconds{3})
    {
        std::string ignored;
        const auto deadline = Clock::now() + timeout;
        while (ReadSome(ignored, deadline)) {
        }
        return hungUp_;
    }

protected:
    /// One wait and read, appending what came; false once the deadline has passed or the
    /// line is dead (which sets hungUp_).
    virtual bool ReadSome(std::string& collected, Clock::time_point deadline) = 0;

    bool hungUp_ = false;

private:
    static bool EndsWith(std::string_view text, std::string_view tail)
    {
        return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
    }
};

}  // namespace quivo::sim::test
