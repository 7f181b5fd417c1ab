// The simulated unit's answering thread and its thread-safe surface for tests and quivo-sim.
#include "sim/simulated_unit.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "sim/command_framer.h"
#include "sim/fault_rules.h"
#include "sim/faulty_answer.h"
#include "sim/quake.h"
#include "sim/unit_line.h"
#include "sim/unit_model.h"

namespace quivo::sim {
namespace {

using Clock = std::chrono::steady_clock;

// The longest the thread sleeps with nothing to do; Stop and new output wake it at once
// through the line's wake, so this only bounds a wait that nothing else would end.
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
    std::chrono::milliseconds TimeToNextOutput(Clock::time_point now) const;

    mutable std::mutex mutex;
    mutable std::condition_variable receivedChanged;
    UnitModel model;
    FaultRules rules;
    CommandFramer framer;
    ReceivedKeeping keeping = ReceivedKeeping::Everything;
    std::vector<ReceivedByte> received;
    std::string receivedText;
    // Answers waiting for their moment, in the order they are due; equal moments keep the
    // order they were made in.
    std::multimap<Clock::time_point, Output> scheduled;
    // Bytes due that the line has not taken yet.
    std::string outgoing;
    // Set while the thread runs; the thread uses it without the lock, which only Start and
    // Stop (around the thread's life) change it under.
    std::unique_ptr<platform::LineEnd> line;
    std::string devicePath;
    bool stopping = false;
    std::thread thread;
};

void SimulatedUnit::State::Run()
{
    std::array<std::uint8_t, kReadChunk> buffer{};
    for (;;) {
        bool outputPending = false;
        std::chrono::milliseconds timeout{};
        {
            std::lock_guard lock(mutex);
            if (stopping)
                return;
            const auto now = Clock::now();
            ReleaseDueOutputs(now);
            outputPending = !outgoing.empty();
            timeout = TimeToNextOutput(now);
        }
        const platform::LineReadiness ready = line->Wait(timeout, outputPending);
        if (ready.writable) {
            std::lock_guard lock(mutex);
            WriteOutgoing();
        }
        if (ready.received) {
            const int n = line->Receive(buffer);
            const auto at = Clock::now();
            std::lock_guard lock(mutex);
            if (n > 0) {
                Receive(buffer.data(), static_cast<std::size_t>(n), at);
            } else if (n < 0) {
                HangUp();
            }
        }
    }
}

void SimulatedUnit::State::ReleaseDueOutputs(Clock::time_point now)
{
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
    if (!outgoing.empty())
        WriteOutgoing();
}

void SimulatedUnit::State::WriteOutgoing()
{
    if (outgoing.empty())
        return;
    const std::ptrdiff_t n = line->Send(outgoing);
    if (n < 0) {
        outgoing.clear();
    } else {
        outgoing.erase(0, static_cast<std::size_t>(n));
    }
}

void SimulatedUnit::State::HangUp()
{
    line->HangUp();
    scheduled.clear();
    outgoing.clear();
}

void SimulatedUnit::State::Receive(const std::uint8_t* bytes, std::size_t count, Clock::time_point at)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (keeping == ReceivedKeeping::Everything)
            received.push_back({bytes[i], at});
        if (keeping != ReceivedKeeping::Nothing)
            receivedText.push_back(static_cast<char>(bytes[i]));
        if (auto command = framer.Push(bytes[i]))
            Answer(*command, at);
    }
    receivedChanged.notify_all();
}

// Outside PC mode the unit listens only for the handshake byte. A command takes effect
// whatever fault shapes its answer; only a refusal or an ignored set keeps it from being
// carried out.
void SimulatedUnit::State::Answer(const std::string& command, Clock::time_point arrived)
{
    const bool handshake = command == "\x03";
    if (!handshake && !model.InPcMode())
        return;
    const std::string name = RuleName(command);
    const FaultRule rule = rules.FaultFor(name);
    std::string answer;
    if (const auto refusal = RefusalText(rule.fault)) {
        answer = *refusal;
    } else {
        answer = CarryOut(command, rule.fault);
        if (auto reply = rules.ReplyFor(name))
            answer = std::move(*reply);
    }
    for (auto& output : ShapeAnswer(std::move(answer), rule)) {
        const auto due = arrived + output.after;
        scheduled.emplace(due, std::move(output));
    }
}

// An ignored set looks taken on the wire, so only reading the value back shows that the
// unit kept the old one.
std::string SimulatedUnit::State::CarryOut(const std::string& command, Fault fault)
{
    if (command == "\x03")
        return model.EnterPcMode();
    if (fault == Fault::Ignore && IsSetCommand(command))
        return std::string(kSetTaken);
    return model.Execute(command);
}

std::chrono::milliseconds SimulatedUnit::State::TimeToNextOutput(Clock::time_point now) const
{
    auto wait = kIdleWait;
    if (!scheduled.empty()) {
        const auto untilDue = std::chrono::ceil<std::chrono::milliseconds>(scheduled.begin()->first - now);
        wait = std::min(wait, std::max(untilDue, std::chrono::milliseconds{0}));
    }
    return wait;
}

SimulatedUnit::SimulatedUnit(std::string statePath) : state_(std::make_unique<State>(std::move(statePath))) {}

SimulatedUnit::~SimulatedUnit()
{
    Stop();
}

bool SimulatedUnit::Start()
{
    return Start(DefaultLine());
}

bool SimulatedUnit::Start(Line line)
{
    std::lock_guard lock(state_->mutex);
    if (state_->thread.joinable())
        return true;
    auto opened = OpenUnitLine(line);
    if (!opened)
        return false;
    state_->devicePath = opened->HostName();
    state_->line = std::move(opened);
    state_->framer = CommandFramer{};
    state_->stopping = false;
    state_->thread = std::thread([state = state_.get()] { state->Run(); });
    return true;
}

void SimulatedUnit::Stop()
{
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->thread.joinable())
            return;
        state_->stopping = true;
        state_->line->Wake();
    }
    state_->thread.join();
    std::lock_guard lock(state_->mutex);
    state_->line.reset();
    state_->scheduled.clear();
    state_->outgoing.clear();
}

std::string SimulatedUnit::DevicePath() const
{
    std::lock_guard lock(state_->mutex);
    return state_->devicePath;
}

void SimulatedUnit::SetFault(const std::string& command, Fault fault, std::chrono::milliseconds delay)
{
    std::lock_guard lock(state_->mutex);
    state_->rules.SetFault(command, FaultRule{fault, delay});
}

void SimulatedUnit::SetReply(const std::string& command, std::string bytes)
{
    std::lock_guard lock(state_->mutex);
    state_->rules.SetReply(command, std::move(bytes));
}

void SimulatedUnit::SendUnasked(std::string bytes)
{
    std::lock_guard lock(state_->mutex);
    state_->outgoing += bytes;
    if (state_->line)
        state_->line->Wake();
}

void SimulatedUnit::ClearFaults()
{
    std::lock_guard lock(state_->mutex);
    state_->rules.Clear();
}

void SimulatedUnit::KeepReceived(ReceivedKeeping keeping)
{
    std::lock_guard lock(state_->mutex);
    state_->keeping = keeping;
    state_->received = {};
    state_->receivedText = {};
}

std::size_t SimulatedUnit::KeptReceivedCount() const
{
    std::lock_guard lock(state_->mutex);
    return std::max(state_->received.size(), state_->receivedText.size());
}

std::string SimulatedUnit::TakeReceived(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(state_->mutex);
    state_->receivedChanged.wait_for(lock, timeout, [&] { return !state_->receivedText.empty(); });
    return std::exchange(state_->receivedText, {});
}

std::vector<ReceivedByte> SimulatedUnit::Received() const
{
    std::lock_guard lock(state_->mutex);
    return state_->received;
}

std::string SimulatedUnit::ReceivedText() const
{
    std::lock_guard lock(state_->mutex);
    return state_->receivedText;
}

std::vector<std::string> SimulatedUnit::ReceivedCommands() const
{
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

void SimulatedUnit::ClearReceived()
{
    std::lock_guard lock(state_->mutex);
    state_->received.clear();
    state_->receivedText.clear();
}

bool SimulatedUnit::WaitForReceived(std::string_view text, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(state_->mutex);
    return state_->receivedChanged.wait_for(lock, timeout,
                                            [&] { return state_->receivedText.find(text) != std::string::npos; });
}

std::string SimulatedUnit::WaitForMoreThan(std::size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(state_->mutex);
    state_->receivedChanged.wait_for(lock, timeout, [&] { return state_->receivedText.size() > count; });
    return state_->receivedText.size() > count ? state_->receivedText.substr(count) : std::string{};
}

std::int32_t SimulatedUnit::Parameter(std::string_view key) const
{
    std::lock_guard lock(state_->mutex);
    return state_->model.Parameter(key);
}

void SimulatedUnit::SetParameter(std::string_view key, std::int32_t value)
{
    std::lock_guard lock(state_->mutex);
    state_->model.SetParameter(key, value);
}

std::int32_t SimulatedUnit::StoredParameter(std::string_view key) const
{
    std::lock_guard lock(state_->mutex);
    return state_->model.StoredParameter(key);
}

void SimulatedUnit::SetMaxIntensity(int tenths)
{
    std::lock_guard lock(state_->mutex);
    state_->model.SetMaxIntensity(tenths);
}

int SimulatedUnit::MaxIntensity() const
{
    std::lock_guard lock(state_->mutex);
    return state_->model.MaxIntensity();
}

void SimulatedUnit::SetHistory(std::vector<std::pair<int, int>> events)
{
    std::lock_guard lock(state_->mutex);
    state_->model.SetHistory(std::move(events));
}

std::string SimulatedUnit::PlayQuake(const preview::IntensityCourse& course)
{
    std::lock_guard lock(state_->mutex);
    return sim::PlayQuake(state_->model, course);
}

std::vector<std::pair<int, int>> SimulatedUnit::History() const
{
    std::lock_guard lock(state_->mutex);
    return state_->model.History();
}

bool SimulatedUnit::InPcMode() const
{
    std::lock_guard lock(state_->mutex);
    return state_->model.InPcMode();
}

bool SimulatedUnit::TestOutputOn(char which) const
{
    std::lock_guard lock(state_->mutex);
    return state_->model.TestOutputOn(which);
}

}  // namespace quivo::sim
