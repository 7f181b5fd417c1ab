// The real quivo program run without a display: what it prints and how it ends before Qt
// would look for a screen.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "panel/command_line.h"
#include "quivo_version.h"
#include "ui/qt/launch_options.h"

namespace quivo::ui {
namespace {

struct Finished {
    int exit = -1;  // minus the signal's number when a signal ended it (Qt's abort is -6)
    std::string out;
    std::string err;
};

// Runs quivo with exactly `environment` (no DISPLAY unless given) and collects both outputs.
Finished RunQuivo(std::vector<std::string> arguments, std::vector<std::string> environment)
{
    Finished run;
    int out[2], err[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    arguments.insert(arguments.begin(), QUIVO_PROGRAM);
    std::vector<char*> argv, envp;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    const bool started = ::posix_spawn(&pid, QUIVO_PROGRAM, &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open = started ? 2 : 0;
    while (open > 0) {
        // A program that opens a window instead of ending would hang the suite; 30 s is far
        // beyond what printing a line takes.
        if (::poll(fds, 2, 30000) <= 0) {
            ::kill(pid, SIGKILL);
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0)
                continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (const pollfd& fd : fds)
        if (fd.fd >= 0)
            ::close(fd.fd);
    int status = 0;
    if (started && ::waitpid(pid, &status, 0) == pid)
        run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return run;
}

TEST(QuivoProgram, WithoutDisplay)
{
    const std::string version = std::string("quivo ") + kQuivoVersion + "\n";
    const std::vector<std::string> bare = {"PATH=/usr/bin:/bin"};
    // QT_QPA_PLATFORM set but empty chooses no platform: Qt would still look for X.
    const std::vector<std::string> emptyPlatform = {"PATH=/usr/bin:/bin", "QT_QPA_PLATFORM=", "DISPLAY="};
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
        int exit;
        std::string out;                 // exactly this on standard output
        std::optional<std::string> err;  // exactly this on standard error; nothing: not looked at
    };
    const Case cases[] = {
        {"version", {"--version"}, bare, 0, version, ""},
        {"version_after_demo", {"--demo", "--version"}, bare, 0, version, ""},
        {"help", {"--help"}, bare, 0, panel::LaunchUsage(panel::LaunchSystem::Linux), ""},
        {"dialog", {}, bare, 1, "", NoDisplayMessage()},
        {"demo", {"--demo"}, bare, 1, "", NoDisplayMessage()},
        {"empty_variables", {}, emptyPlatform, 1, "", NoDisplayMessage()},
        {"wrong_argument",
         {"--colour"},
         bare,
         2,
         "",
         std::string("quivo: 不明な引数です: --colour\n") + panel::LaunchUsage(panel::LaunchSystem::Linux)},
        // Qt's own -platform gives it a screen; Qt takes the argument and quivo's parse
        // follows. Qt may warn about the bare environment on standard error.
        {"qt_platform_argument", {"-platform", "offscreen", "--version"}, bare, 0, version, std::nullopt},
    };
    for (const Case& c : cases) {
        const Finished run = RunQuivo(c.arguments, c.environment);
        EXPECT_EQ(run.exit, c.exit) << c.name << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.name;
        if (c.err) {
            EXPECT_EQ(run.err, *c.err) << c.name;
        }
    }
}

TEST(QuivoProgram, NoDisplayMessageIsOneLineNamingTheCommandLineTool)
{
    const std::string message = NoDisplayMessage();
    ASSERT_FALSE(message.empty());
    EXPECT_EQ(message.find('\n'), message.size() - 1);
    EXPECT_NE(message.find("quivo-cli"), std::string::npos);
}

}  // namespace
}  // namespace quivo::ui
