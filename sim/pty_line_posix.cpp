// The unit's line on a pseudo-terminal: the unit holds the master, the host opens the
// slave, and an eventfd lets other threads end the unit's poll.
#include "sim/pty_line.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "sim/pseudo_terminal.h"
#include "sim/unique_fd.h"

namespace quivo::sim {
namespace {

class PtyLine final : public UnitLine {
public:
    PtyLine(PseudoTerminal terminal, UniqueFd wakeEvent)
        : terminal_(std::move(terminal)), wakeEvent_(std::move(wakeEvent))
    {}

    std::string HostName() const override { return terminal_.slavePath; }
    LineReadiness Wait(std::chrono::milliseconds timeout, bool outputPending) override;
    int Receive(std::span<std::uint8_t> destination) override;
    std::ptrdiff_t Send(std::string_view bytes) override;
    void HangUp() override;
    void Wake() override;

private:
    PseudoTerminal terminal_;
    UniqueFd wakeEvent_;
};

LineReadiness PtyLine::Wait(std::chrono::milliseconds timeout, bool outputPending)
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

int PtyLine::Receive(std::span<std::uint8_t> destination)
{
    const ssize_t n = ::read(terminal_.master.Get(), destination.data(), destination.size());
    if (n > 0)
        return static_cast<int>(n);
    // The slave side is held open, so this only happens when the system takes the line
    // away; the unit treats it as the line going dead.
    if (n == 0 || (errno != EAGAIN && errno != EINTR))
        return -1;
    return 0;
}

std::ptrdiff_t PtyLine::Send(std::string_view bytes)
{
    if (!terminal_.master.Valid())
        return -1;
    const ssize_t n = ::write(terminal_.master.Get(), bytes.data(), bytes.size());
    if (n >= 0)
        return n;
    return errno == EAGAIN || errno == EINTR ? 0 : -1;
}

// Closing the master is what a client sees as the line dying: POLLHUP and EIO on its slave.
void PtyLine::HangUp()
{
    terminal_.master.Reset();
}

void PtyLine::Wake()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wakeEvent_.Get(), &one, sizeof one);
}

}  // namespace

std::unique_ptr<UnitLine> OpenPtyLine()
{
    PseudoTerminal terminal;
    if (!OpenPseudoTerminal(terminal))
        return nullptr;
    UniqueFd wakeEvent(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!wakeEvent.Valid())
        return nullptr;
    return std::make_unique<PtyLine>(std::move(terminal), std::move(wakeEvent));
}

}  // namespace quivo::sim
