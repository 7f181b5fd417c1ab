// The fixtures on POSIX systems.
#include "tests/support/system_fixtures.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace quivo::testing {
namespace {

class FileSizeLimit final : public WriteLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() override
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace

const char* const kEndlessDevice = "/dev/zero";

bool MakeFifo(const std::string& name)
{
    return ::mkfifo(name.c_str(), 0644) == 0;
}

bool MakeLink(const std::string& target, const std::string& name)
{
    return ::symlink(target.c_str(), name.c_str()) == 0;
}

std::unique_ptr<WriteLimit> LimitFileWrites(long bytes)
{
    return std::make_unique<FileSizeLimit>(static_cast<rlim_t>(bytes));
}

}  // namespace quivo::testing
