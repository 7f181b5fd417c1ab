// Pseudo-terminals on POSIX systems: a raw pair, and its master side as a line's far end,
// with an eventfd that lets other threads end the far end's poll.
#include "platform/serial/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/eventfd.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>

#include "platform/serial/terminal_pair_posix.h"

namespace quivo::platform {
namespace {

bool MakeRaw(int fd)
{
    termios settings{};
    if (::tcgetattr(fd, &settings) != 0)
        return false;
    ::cfmakeraw(&settings);
    settings.c_cflag |= CLOCAL | CREAD;
    settings.c_cc[VMIN] = 1;
    settings.c_cc[VTIME] = 0;
    if (::cfsetispeed(&settings, B115200) != 0 || ::cfsetospeed(&settings, B115200) != 0) {
        return false;
    }
    return ::tcsetattr(fd, TCSANOW, &settings) == 0;
}

class PseudoTerminalEnd final : public LineEnd {
public:
    PseudoTerminalEnd(TerminalPair terminal, UniqueFd wakeEvent)
        : terminal_(std::move(terminal)), wakeEvent_(std::move(wakeEvent))
    {}

    std::string HostName() const override { return terminal_.slavePath; }
    LineReadiness Wait(std::chrono::milliseconds timeout, bool outputPending) override;
    int Receive(std::span<std::uint8_t> destination) override;
    std::ptrdiff_t Send(std::string_view bytes) override;
    void HangUp() override;
    void Wake() override;

private:
    TerminalPair terminal_;
    UniqueFd wakeEvent_;
};

LineReadiness PseudoTerminalEnd::Wait(std::chrono::milliseconds timeout, bool outputPending)
{
    const int master = terminal_.master.Get();
    short masterEvents = POLLIN;
    if (outputPending)
        masterEvents |= POLLOUT;
    std::array<pollfd, 2> fds{pollfd{wakeEvent_.Get(), POLLIN, 0}, pollfd{master, masterEvents, 0}};
    // After a hang-up only the wake event is watched, so a dead line cannot spin the loop.
    const nfds_t watched = master >= 0 ? 2 : 1;
    if (::poll(fds.data(), watched, static_cast<int>(timeout.count())) <= 0)
        return {};
    if (fds[0].revents & POLLIN) {
        std::uint64_t count = 0;
        [[maybe_unused]] const auto drained = ::read(wakeEvent_.Get(), &count, sizeof count);
    }
    if (master < 0)
        return {};
    return {.received = (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) != 0,
            .writable = (fds[1].revents & POLLOUT) != 0};
}

int PseudoTerminalEnd::Receive(std::span<std::uint8_t> destination)
{
    const ssize_t n = ::read(terminal_.master.Get(), destination.data(), destination.size());
    if (n > 0)
        return static_cast<int>(n);
    // The slave side is held open, so this only happens when the system takes the line
    // away; the far end treats it as the line going dead.
    if (n == 0 || (errno != EAGAIN && errno != EINTR))
        return -1;
    return 0;
}

std::ptrdiff_t PseudoTerminalEnd::Send(std::string_view bytes)
{
    if (!terminal_.master.Valid())
        return -1;
    const ssize_t n = ::write(terminal_.master.Get(), bytes.data(), bytes.size());
    if (n >= 0)
        return n;
    return errno == EAGAIN || errno == EINTR ? 0 : -1;
}

// Closing the master is what a client sees as the line dying: POLLHUP and EIO on its slave.
void PseudoTerminalEnd::HangUp()
{
    terminal_.master.Reset();
}

void PseudoTerminalEnd::Wake()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wakeEvent_.Get(), &one, sizeof one);
}

}  // namespace

bool OpenTerminalPair(TerminalPair& terminal)
{
    UniqueFd master(::posix_openpt(O_RDWR | O_NOCTTY));
    if (!master.Valid())
        return false;
    if (::grantpt(master.Get()) != 0 || ::unlockpt(master.Get()) != 0)
        return false;
    std::array<char, 128> path{};
    if (::ptsname_r(master.Get(), path.data(), path.size()) != 0)
        return false;
    // posix_openpt takes no O_CLOEXEC or O_NONBLOCK, so they are set afterwards; the
    // close-on-exec flag keeps the terminal out of programs a test spawns.
    if (::fcntl(master.Get(), F_SETFD, FD_CLOEXEC) != 0)
        return false;
    if (::fcntl(master.Get(), F_SETFL, ::fcntl(master.Get(), F_GETFL) | O_NONBLOCK) != 0) {
        return false;
    }
    UniqueFd slave(::open(path.data(), O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!slave.Valid() || !MakeRaw(slave.Get()))
        return false;
    terminal.master = std::move(master);
    terminal.slave = std::move(slave);
    terminal.slavePath = path.data();
    return true;
}

bool PseudoTerminalsExist()
{
    return true;
}

std::unique_ptr<LineEnd> OpenPseudoTerminal()
{
    TerminalPair terminal;
    if (!OpenTerminalPair(terminal))
        return nullptr;
    UniqueFd wakeEvent(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!wakeEvent.Valid())
        return nullptr;
    return std::make_unique<PseudoTerminalEnd>(std::move(terminal), std::move(wakeEvent));
}

}  // namespace quivo::platform
