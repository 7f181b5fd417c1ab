// Spawning quivo-sim and reading the device path from its first line of output.
#include "bench/sim_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <vector>

extern char** environ;

namespace quivo::bench {
namespace {

constexpr int kPathTimeoutMs = 5000;

std::string ReadFirstLine(int fd)
{
    std::string line;
    char c = 0;
    pollfd readable{fd, POLLIN, 0};
    while (::poll(&readable, 1, kPathTimeoutMs) == 1 && ::read(fd, &c, 1) == 1 && c != '\n')
        line += c;
    return line;
}

}  // namespace

SimProcess::~SimProcess()
{
    if (stdinWrite_ >= 0)
        ::close(stdinWrite_);
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
}

// The simulator lives while our end of its standard input is open (--stdin-lifetime), so
// it ends with the bench even when the bench is killed.
bool SimProcess::Start(const std::string& program)
{
    std::array<int, 2> input{};
    std::array<int, 2> output{};
    if (::pipe2(input.data(), O_CLOEXEC) != 0)
        return false;
    if (::pipe2(output.data(), O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    std::string programArgument = program;
    std::string lifetimeFlag = "--stdin-lifetime";
    std::vector<char*> argv{programArgument.data(), lifetimeFlag.data(), nullptr};
    const int spawned = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    stdinWrite_ = input[1];
    if (spawned != 0) {
        pid_ = -1;
        ::close(output[0]);
        return false;
    }
    devicePath_ = ReadFirstLine(output[0]);
    ::close(output[0]);
    return !devicePath_.empty();
}

}  // namespace quivo::bench
