// Writing the communication log, held exclusively while it is open.
#include "comm_log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quivo::protocol {
namespace {

// Opens the log and takes it for this writer alone; -1 when either fails. A link planted
// under the log's name is not followed, and anything but a regular file (a FIFO would
// hold the operation forever) is left alone.
int OpenExclusive(int flags) {
    const int fd = ::open(kCommLogName, flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return -1;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

void ResetCommLog() {
    // Cut only once the lock is held, so that a log another writer holds stays as it is.
    const int fd = OpenExclusive(O_WRONLY | O_CREAT);
    if (fd < 0) return;
    [[maybe_unused]] const int cut = ::ftruncate(fd, 0);
    ::close(fd);
}

void AppendCommLog(std::string_view reply) {
    const int fd = OpenExclusive(O_RDWR | O_CREAT);
    if (fd < 0) return;
    std::size_t done = 0;
    if (::lseek(fd, 0, SEEK_END) >= 0) {
        while (done < reply.size()) {
            const ssize_t k = ::write(fd, reply.data() + done, reply.size() - done);
            if (k <= 0) break;
            done += static_cast<std::size_t>(k);
        }
    }
    ::close(fd);
}

}  // namespace quivo::protocol
