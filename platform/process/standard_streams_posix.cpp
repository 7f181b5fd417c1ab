// The standard streams on POSIX: descriptors 0, 1 and 2.
#include "platform/process/standard_streams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace quivo::platform {
namespace {

bool startedWithoutOutput = false;

}  // namespace

void PrepareStandardStreams()
{
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        if (fd == STDOUT_FILENO)
            startedWithoutOutput = true;
        // The lowest free number is this one, as the lower ones are open by now.
        ::open("/dev/null", O_RDWR);
    }
}

bool IsTerminal(StandardStream stream)
{
    const int fd = stream == StandardStream::Input    ? STDIN_FILENO
                   : stream == StandardStream::Output ? STDOUT_FILENO
                                                      : STDERR_FILENO;
    return ::isatty(fd) == 1;
}

int WriteStandardOutput(std::string_view text)
{
    // A command that prints nothing needs no standard output.
    if (startedWithoutOutput)
        return text.empty() ? 0 : EBADF;
    while (!text.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int CloseStandardOutput()
{
    if (startedWithoutOutput)
        return 0;
    // On Linux the descriptor is gone even when close reports EINTR; nothing is retried.
    if (::close(STDOUT_FILENO) != 0 && errno != EINTR)
        return errno;
    return 0;
}

}  // namespace quivo::platform
