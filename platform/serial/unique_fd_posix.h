// A POSIX file descriptor closed by its owner's end, on every path.
#pragma once

#include <unistd.h>

#include <utility>

namespace quivo::platform {

/// Owns one descriptor; an empty one holds -1.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() { Reset(); }
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept
    {
        if (this != &other) {
            Reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    /// The descriptor, or -1 when none is held.
    int Get() const { return fd_; }
    /// True while a descriptor is held.
    bool Valid() const { return fd_ >= 0; }
    /// Closes the descriptor held, if any.
    void Reset()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

}  // namespace quivo::platform
