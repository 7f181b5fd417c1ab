// quivo-sim: a simulated Tremolux unit on a pseudo-terminal, for manual runs and the bench.
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "platform/serial/unique_fd_posix.h"
#include "preview/intensity_course.h"
#include "quivo_version.h"
#include "sim/quake.h"
#include "sim/received_record.h"
#include "sim/regular_file.h"
#include "sim/sim_options.h"
#include "sim/simulated_unit.h"

namespace {

using quivo::platform::UniqueFd;
using quivo::sim::SimOptions;
using quivo::sim::SimulatedUnit;

// Blocks the end signals and SIGUSR1 (play the quake again) in this thread before any other
// starts, so every thread inherits the mask and the signals arrive only through the
// returned descriptor.
UniqueFd TakeSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGUSR1);
    if (::pthread_sigmask(SIG_BLOCK, &signals, nullptr) != 0)
        return UniqueFd{};
    return UniqueFd(::signalfd(-1, &signals, SFD_CLOEXEC));
}

// True once standard input has nothing more to give: end of file, or the pipe is gone.
bool StdinEnded()
{
    std::array<char, 256> discarded{};
    const ssize_t n = ::read(STDIN_FILENO, discarded.data(), discarded.size());
    return n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN);
}

// Lives through the quake of --quake, if any, and tells what the unit keeps of it.
void Quake(SimulatedUnit& unit, const std::optional<quivo::preview::IntensityCourse>& course)
{
    if (!course)
        return;
    const std::string fault = unit.PlayQuake(*course);
    if (!fault.empty()) {
        std::fprintf(stderr, "quivo-sim: no quake under the stored parameters: %s\n", fault.c_str());
        return;
    }
    const auto history = unit.History();
    std::fprintf(stderr, "quivo-sim: quake %s: maximum %s, relays %d\n", course->name.c_str(),
                 quivo::preview::TenthsText(history.front().first).c_str(), history.front().second);
}

// A signal read from the descriptor: true for one that ends the program.
bool EndSignal(int signalFd)
{
    signalfd_siginfo info{};
    if (::read(signalFd, &info, sizeof info) != static_cast<ssize_t>(sizeof info))
        return false;
    return info.ssi_signo != SIGUSR1;
}

void WaitUntilToldToEnd(int signalFd, bool watchStdin, SimulatedUnit& unit,
                        const std::optional<quivo::preview::IntensityCourse>& course)
{
    std::array<pollfd, 2> fds{pollfd{signalFd, POLLIN, 0}, pollfd{STDIN_FILENO, POLLIN, 0}};
    const nfds_t watched = watchStdin ? 2 : 1;
    for (;;) {
        if (::poll(fds.data(), watched, -1) < 0 && errno != EINTR)
            return;
        if (fds[0].revents & POLLIN) {
            if (EndSignal(signalFd))
                return;
            Quake(unit, course);
        }
        if (watchStdin && fds[1].revents != 0 && StdinEnded())
            return;
    }
}

// A FIFO would block the program at its opening, before it printed its path; a device or a
// folder is no file to keep the state or the record in.
bool FilesAreRegular(const SimOptions& options)
{
    const std::pair<const char*, const std::string*> files[] = {{"--state", &options.statePath},
                                                                {"--record", &options.recordPath}};
    for (const auto& [flag, path] : files) {
        const std::string special = path->empty() ? std::string() : quivo::sim::NotARegularFile(*path);
        if (!special.empty()) {
            std::fprintf(stderr, "quivo-sim: %s %s: %s, not a regular file\n", flag, path->c_str(), special.c_str());
            return false;
        }
    }
    return true;
}

void ApplyRules(const SimOptions& options, SimulatedUnit& unit)
{
    for (const auto& fault : options.faults)
        unit.SetFault(fault.command, fault.fault, fault.delay);
    for (const auto& reply : options.replies)
        unit.SetReply(reply.command, reply.bytes);
}

}  // namespace

int main(int argc, char** argv)
{
    std::string error;
    const auto options = quivo::sim::ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "quivo-sim: %s\nTry 'quivo-sim --help'.\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(quivo::sim::SimUsage(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("quivo-sim %s\n", kQuivoVersion);
        return 0;
    }
    std::optional<quivo::preview::IntensityCourse> course;
    if (!options->quake.empty()) {
        course.emplace();
        if (!quivo::sim::FindQuakeCourse(options->quake, *course, error)) {
            std::fprintf(stderr, "quivo-sim: --quake: %s\n", error.c_str());
            return 2;
        }
    }
    if (!FilesAreRegular(*options))
        return 2;
    // The files are opened before the end signals are taken: should an opening ever block,
    // SIGTERM still ends the program.
    SimulatedUnit unit(options->statePath);
    quivo::sim::ReceivedRecord record(options->recordPath);
    if (!record.Good()) {
        std::fprintf(stderr, "quivo-sim: %s cannot be written\n", options->recordPath.c_str());
        return 1;
    }
    const UniqueFd signals = TakeSignals();
    if (!signals.Valid()) {
        std::perror("quivo-sim: signalfd");
        return 1;
    }
    ApplyRules(*options, unit);
    if (!unit.Start()) {
        std::fputs("quivo-sim: no pseudo-terminal could be opened\n", stderr);
        return 1;
    }
    record.Keep(unit);
    Quake(unit, course);
    std::printf("%s\n", unit.DevicePath().c_str());
    std::fflush(stdout);
    WaitUntilToldToEnd(signals.Get(), options->stdinLifetime, unit, course);
    unit.Stop();
    return 0;
}
