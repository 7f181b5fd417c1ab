// The open, terminal check and lock of a port on POSIX systems.
#include "platform/serial/exclusive_open.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace quivo::platform {
namespace {

// ENODEV and ENXIO come from a device node whose hardware is gone (an unplugged adapter
// whose node lingers, a UART no chip answers at): to the user the port is not there.
PortProblem ProblemOfOpenError(int error)
{
    switch (error) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return PortProblem::Missing;
    case EACCES:
    case EPERM:
        return PortProblem::Permission;
    // A terminal in exclusive mode (TIOCEXCL) turns away every other open with EBUSY.
    case EBUSY:
        return PortProblem::Busy;
    default:
        return PortProblem::Other;
    }
}

ExclusiveOpen Failed(PortProblem problem, int error)
{
    return {UniqueFd(), {problem, error}};
}

}  // namespace

std::string PortDevicePath(const std::string& portName)
{
    return portName.find('/') == std::string::npos ? "/dev/" + portName : portName;
}

ExclusiveOpen OpenExclusive(const std::string& portName)
{
    // "/dev/" itself is a directory; an empty name names no port.
    if (portName.empty())
        return Failed(PortProblem::Missing, ENOENT);
    UniqueFd fd(::open(PortDevicePath(portName).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.Valid()) {
        const int error = errno;
        return Failed(ProblemOfOpenError(error), error);
    }
    if (!::isatty(fd.Get())) {
        const int error = errno;
        return Failed(PortProblem::NotATerminal, error);
    }
    // A program that holds the port's lock keeps the port, the superuser included, whom the
    // terminal's exclusive mode does not stop.
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        return Failed(error == EWOULDBLOCK ? PortProblem::Busy : PortProblem::Other, error);
    }
    return {std::move(fd), {}};
}

}  // namespace quivo::platform
