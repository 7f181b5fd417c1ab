// Opening a raw pseudo-terminal pair.
#include "sim/pseudo_terminal.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>

#include <array>

namespace quivo::sim {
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

}  // namespace

bool OpenPseudoTerminal(PseudoTerminal& terminal)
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

}  // namespace quivo::sim
