// A program run as a child process, with its standard error (and output) collected, for
// the tests that need the real process: its signals, its descriptors, its working folder.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

namespace quivo::test {

/// What the child does between fork and exec (only async-signal-safe calls, as the test
/// process has threads).
struct ChildSetup {
    enum class Output { Pipe, File, Closed };
    Output output = Output::Pipe;
    std::string outputFile;                // for Output::File
    std::string folder;                    // chdir here, when given
    bool removeFolder = false;             // then remove it (it must be empty): the working folder is gone
    int ignoredSignal = 0;                 // started with this signal ignored, as nohup does
    int pendingSignal = 0;                 // blocked and sent before exec: it arrives once the program unblocks it
    std::vector<std::string> environment;  // "NAME=value" put over the test's own; "NAME" alone removes it
};

struct ChildResult {
    int exit = -1;  // the exit status; minus the signal's number when a signal killed it
    std::string out;
    std::string err;
};

class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        for (int fd : {out_, err_})
            if (fd >= 0)
                ::close(fd);
    }

    bool Start(std::vector<std::string> arguments, const ChildSetup& setup = {})
    {
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<std::string> environment = Environment(setup.environment);
        std::vector<char*> envp;
        for (std::string& entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        int outPipe[2], errPipe[2];
        if (::pipe2(outPipe, O_CLOEXEC) != 0 || ::pipe2(errPipe, O_CLOEXEC) != 0)
            return false;
        sigset_t none;
        sigemptyset(&none);
        pid_ = ::fork();
        if (pid_ == 0)
            RunChild(argv, envp, setup, outPipe[1], errPipe[1], none);
        ::close(outPipe[1]);
        ::close(errPipe[1]);
        out_ = outPipe[0];
        err_ = errPipe[0];
        return pid_ > 0;
    }

    bool Signal(int signo) const { return pid_ > 0 && ::kill(pid_, signo) == 0; }

    /// Collects the output until the child ends, killing it (SIGKILL) after `limit`.
    ChildResult Finish(std::chrono::seconds limit = std::chrono::seconds(60))
    {
        ChildResult result;
        const auto end = std::chrono::steady_clock::now() + limit;
        while (out_ >= 0 || err_ >= 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                ::kill(pid_, SIGKILL);
                break;
            }
            pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
            if (::poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR)
                break;
            Drain(fds[0], out_, result.out);
            Drain(fds[1], err_, result.err);
        }
        int status = 0;
        if (::waitpid(pid_, &status, 0) == pid_)
            result.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
        pid_ = -1;
        return result;
    }

private:
    // The test's environment with the setup's entries put over it.
    static std::vector<std::string> Environment(const std::vector<std::string>& changes)
    {
        std::vector<std::string> environment;
        const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string name = nameOf(*entry);
            if (std::none_of(changes.begin(), changes.end(), [&](const std::string& c) { return nameOf(c) == name; }))
                environment.emplace_back(*entry);
        }
        for (const std::string& change : changes)
            if (change.find('=') != std::string::npos)
                environment.push_back(change);
        return environment;
    }

    [[noreturn]] static void RunChild(const std::vector<char*>& argv, const std::vector<char*>& envp,
                                      const ChildSetup& setup, int outWrite, int errWrite, const sigset_t& none)
    {
        // The test process's own dispositions and mask (a background job's ignored SIGINT)
        // must not decide what the program does with its signals.
        struct sigaction byDefault {};
        byDefault.sa_handler = SIG_DFL;
        for (int signo : {SIGINT, SIGTERM, SIGHUP})
            ::sigaction(signo, &byDefault, nullptr);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        if (setup.ignoredSignal != 0) {
            struct sigaction ignore {};
            ignore.sa_handler = SIG_IGN;
            ::sigaction(setup.ignoredSignal, &ignore, nullptr);
        }
        if (!setup.folder.empty() && ::chdir(setup.folder.c_str()) != 0)
            ::_exit(126);
        if (setup.removeFolder && ::rmdir(setup.folder.c_str()) != 0)
            ::_exit(126);
        if (setup.output == ChildSetup::Output::File) {
            const int fd = ::open(setup.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0 || ::dup2(fd, STDOUT_FILENO) < 0)
                ::_exit(126);
        } else if (setup.output == ChildSetup::Output::Closed) {
            ::close(STDOUT_FILENO);
        } else if (::dup2(outWrite, STDOUT_FILENO) < 0) {
            ::_exit(126);
        }
        if (::dup2(errWrite, STDERR_FILENO) < 0)
            ::_exit(126);
        if (setup.pendingSignal != 0) {
            sigset_t pending;
            sigemptyset(&pending);
            sigaddset(&pending, setup.pendingSignal);
            ::sigprocmask(SIG_BLOCK, &pending, nullptr);
            ::kill(::getpid(), setup.pendingSignal);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }

    static void Drain(const pollfd& polled, int& fd, std::string& into)
    {
        if (fd < 0 || polled.revents == 0)
            return;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            ::close(fd);
            fd = -1;
        }
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
};

}  // namespace quivo::test
