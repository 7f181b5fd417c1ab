// The simulated unit's answering thread and its thread-safe surface for tests and quivo-sim.
#include "simulated_unit.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "command_framer.h"
#include "fault_rules.h"
#include "faulty_answer.h"
#include "pseudo_terminal.h"
#include "unit_model.h"

namespace quivo::sim {
namespace {

using Clock = std::chrono::steady_clock;

// The longest the thread sleeps with nothing to do; Stop and new output wake it at once
// through the wake event, so this only bounds a wait that nothing else would end.
constexpr std::chrono::milliseconds kIdleWait{100};
constexpr std::size_t kReadChunk = 512;
// What the unit answers to a set command it took; an ignored one gets the same.
constexpr std::string_view kSetTaken = "OK\r\n>";

}  // namespace

struct SimulatedUnit::State {
    explicit State(std::string statePath) : model(std::move(statePath)) {}

    void Run();
    void ReleaseDueOutputs(Clock::time_point now);
    void WriteOutgoing();
    void HangUp();
    void Receive(const std::uint8_t* bytes, std::size_t count, Clock::time_point at);
    void Answer(const std::string& command, Clock::time_point arrived);
    std::string CarryOut(const std::string& command, Fault fault);
    int MillisecondsToNextOutput(Clock::time_point now) const;
    void Wake() const;

    mutable std::mutex mutex;
    mutable std::condition_variable receivedChanged;
    UnitModel model;
    FaultRules rules;
    CommandFramer framer;
    std::vector<ReceivedByte> received;
    std::string receivedText;
    // Answers waiting for their moment, in the order they are due; equal moments keep the
    // order they were made in.
    std::multimap<Clock::time_point, Output> scheduled;
    // Bytes due that the terminal has not taken yet.
    std::string outgoing;
    PseudoTerminal terminal;
    std::string devicePath;
    UniqueFd wakeEvent;
    bool stopping = false;
    std::thread thread;
};

void SimulatedUnit::State::Run() {
    std::array<std::uint8_t, kReadChunk> buffer{};
    for (;;) {
        int master = -1;
        short masterEvents = POLLIN;
        int timeoutMs = 0;
        {
            std::lock_guard lock(mutex);
            if (stopping) return;
            const auto now = Clock::now();
            ReleaseDueOutputs(now);
            master = terminal.master.Get();
            if (!outgoing.empty()) masterEvents |= POLLOUT;
            timeoutMs = MillisecondsToNextOutput(now);
        }
        std::array<pollfd, 2> fds{pollfd{wakeEvent.Get(), POLLIN, 0},
                                  pollfd{master, masterEvents, 0}};
        // After a hang-up only the wake event is watched, so a dead line cannot spin the loop.
        const nfds_t watched = master >= 0 ? 2 : 1;
        if (::poll(fds.data(), watched, timeoutMs) <= 0) continue;
        if (fds[0].revents & POLLIN) {
            std::uint64_t count = 0;
            [[maybe_unused]] const auto drained = ::read(wakeEvent.Get(), &count, sizeof count);
        }
        if (master < 0) continue;
        if (fds[1].revents & POLLOUT) {
            std::lock_guard lock(mutex);
            WriteOutgoing();
        }
        if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t n = ::read(master, buffer.data(), buffer.size());
            const auto at = Clock::now();
            std::lock_guard lock(mutex);
            if (n > 0) {
                Receive(buffer.data(), static_cast<std::size_t>(n), at);
            } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                // The slave side is held open, so this only happens when the system takes
                // the line away; treat it as the line going dead.
                HangUp();
            }
        }
    }
}

void SimulatedUnit::State::ReleaseDueOutputs(Clock::time_point now) {
    while (!scheduled.empty() && scheduled.begin()->first <= now) {
        Output output = std::move(scheduled.begin()->second);
        scheduled.erase(scheduled.begin());
        outgoing += output.bytes;
        if (output.hangUp) {
            WriteOutgoing();
            HangUp();
            return;
        }
    }
    if (!outgoing.empty()) WriteOutgoing();
}

void SimulatedUnit::State::WriteOutgoing() {
    if (!terminal.master.Valid()) return;
    const ssize_t n = ::write(terminal.master.Get(), outgoing.data(), outgoing.size());
    if (n > 0) {
        outgoing.erase(0, static_cast<std::size_t>(n));
    } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
        outgoing.clear();
    }
}

// Closing the master is what a client sees as the line dying: POLLHUP and EIO on its slave.
void SimulatedUnit::State::HangUp() {
    terminal.master.Reset();
    scheduled.clear();
    outgoing.clear();
}

void SimulatedUnit::State::Receive(const std::uint8_t* bytes, std::size_t count,
                                   Clock::time_point at) {
    for (std::size_t i = 0; i < count; ++i) {
        received.push_back({bytes[i], at});
        receivedText.push_back(static_cast<char>(bytes[i]));
        if (auto command = framer.Push(bytes[i])) Answer(*command, at);
    }
    receivedChanged.notify_all();
}

// Outside PC mode the unit listens only for the handshake byte. A command takes effect
// whatever fault shapes its answer; only a refusal or an ignored set keeps it from being
// carried out.
void SimulatedUnit::State::Answer(const std::string& command, Clock::time_point arrived) {
    const bool handshake = command == "\x03";
    if (!handshake && !model.InPcMode()) return;
    const std::string name = RuleName(command);
    const FaultRule rule = rules.FaultFor(name);
    std::string answer;
    if (const auto refusal = RefusalText(rule.fault)) {
        answer = *refusal;
    } else {
        answer = CarryOut(command, rule.fault);
        if (auto reply = rules.ReplyFor(name)) answer = std::move(*reply);
    }
    for (auto& output : ShapeAnswer(std::move(answer), rule)) {
        const auto due = arrived + output.after;
        scheduled.emplace(due, std::move(output));
    }
}

// An ignored set looks taken on the wire, so only reading the value back shows that the
// unit kept the old one.
std::string SimulatedUnit::State::CarryOut(const std::string& command, Fault fault) {
    if (command == "\x03") return model.EnterPcMode();
    if (fault == Fault::Ignore && IsSetCommand(command)) return std::string(kSetTaken);
    return model.Execute(command);
}

int SimulatedUnit::State::MillisecondsToNextOutput(Clock::time_point now) const {
    auto wait = kIdleWait;
    if (!scheduled.empty()) {
        const auto untilDue = std::chrono::ceil<std::chrono::milliseconds>(
            scheduled.begin()->first - now);
        wait = std::min(wait, std::max(untilDue, std::chrono::milliseconds{0}));
    }
    return static_cast<int>(wait.count());
}

void SimulatedUnit::State::Wake() const {
    if (!wakeEvent.Valid()) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wakeEvent.Get(), &one, sizeof one);
}

SimulatedUnit::SimulatedUnit(std::string statePath)
    : state_(std::make_unique<State>(std::move(statePath))) {}

SimulatedUnit::~SimulatedUnit() { Stop(); }

bool SimulatedUnit::Start() {
    std::lock_guard lock(state_->mutex);
    if (state_->thread.joinable()) return true;
    PseudoTerminal terminal;
    if (!OpenPseudoTerminal(terminal)) return false;
    UniqueFd wakeEvent(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    if (!wakeEvent.Valid()) return false;
    state_->devicePath = terminal.slavePath;
    state_->terminal = std::move(terminal);
    state_->wakeEvent = std::move(wakeEvent);
    state_->framer = CommandFramer{};
    state_->stopping = false;
    state_->thread = std::thread([state = state_.get()] { state->Run(); });
    return true;
}

void SimulatedUnit::Stop() {
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->thread.joinable()) return;
        state_->stopping = true;
        state_->Wake();
    }
    state_->thread.join();
    std::lock_guard lock(state_->mutex);
    state_->terminal = PseudoTerminal{};
    state_->wakeEvent.Reset();
    state_->scheduled.clear();
    state_->outgoing.clear();
}

std::string SimulatedUnit::DevicePath() const {
    std::lock_guard lock(state_->mutex);
    return state_->devicePath;
}

void SimulatedUnit::SetFault(const std::string& command, Fault fault,
                             std::chrono::milliseconds delay) {
    std::lock_guard lock(state_->mutex);
    state_->rules.SetFault(command, FaultRule{fault, delay});
}

void SimulatedUnit::SetReply(const std::string& command, std::string bytes) {
    std::lock_guard lock(state_->mutex);
    state_->rules.SetReply(command, std::move(bytes));
}

void SimulatedUnit::SendUnasked(std::string bytes) {
    std::lock_guard lock(state_->mutex);
    state_->outgoing += bytes;
    state_->Wake();
}

void SimulatedUnit::ClearFaults() {
    std::lock_guard lock(state_->mutex);
    state_->rules.Clear();
}

std::vector<ReceivedByte> SimulatedUnit::Received() const {
    std::lock_guard lock(state_->mutex);
    return state_->received;
}

std::string SimulatedUnit::ReceivedText() const {
    std::lock_guard lock(state_->mutex);
    return state_->receivedText;
}

std::vector<std::string> SimulatedUnit::ReceivedCommands() const {
    std::lock_guard lock(state_->mutex);
    CommandFramer framer;
    std::vector<std::string> commands;
    for (const char byte : state_->receivedText) {
        if (auto command = framer.Push(static_cast<std::uint8_t>(byte))) {
            commands.push_back(std::move(*command));
        }
    }
    return commands;
}

void SimulatedUnit::ClearReceived() {
    std::lock_guard lock(state_->mutex);
    state_->received.clear();
    state_->receivedText.clear();
}

bool SimulatedUnit::WaitForReceived(std::string_view text,
                                    std::chrono::milliseconds timeout) const {
    std::unique_lock lock(state_->mutex);
    return state_->receivedChanged.wait_for(lock, timeout, [&] {
        return state_->receivedText.find(text) != std::string::npos;
    });
}

std::int32_t SimulatedUnit::Parameter(std::string_view key) const {
    std::lock_guard lock(state_->mutex);
    return state_->model.Parameter(key);
}

void SimulatedUnit::SetParameter(std::string_view key, std::int32_t value) {
    std::lock_guard lock(state_->mutex);
    state_->model.SetParameter(key, value);
}

std::int32_t SimulatedUnit::StoredParameter(std::string_view key) const {
    std::lock_guard lock(state_->mutex);
    return state_->model.StoredParameter(key);
}

void SimulatedUnit::SetMaxIntensity(int tenths) {
    std::lock_guard lock(state_->mutex);
    state_->model.SetMaxIntensity(tenths);
}

int SimulatedUnit::MaxIntensity() const {
    std::lock_guard lock(state_->mutex);
    return state_->model.MaxIntensity();
}

void SimulatedUnit::SetHistory(std::vector<std::pair<int, int>> events) {
    std::lock_guard lock(state_->mutex);
    state_->model.SetHistory(std::move(events));
}

std::vector<std::pair<int, int>> SimulatedUnit::History() const {
    std::lock_guard lock(state_->mutex);
    return state_->model.History();
}

bool SimulatedUnit::InPcMode() const {
    std::lock_guard lock(state_->mutex);
    return state_->model.InPcMode();
}

bool SimulatedUnit::TestOutputOn(char which) const {
    std::lock_guard lock(state_->mutex);
    return state_->model.TestOutputOn(which);
}

}  // namespace quivo::sim
