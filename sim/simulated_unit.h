// A simulated Tremolux unit on a pseudo-terminal: it speaks the unit's side of the
// protocol, keeps its parameters, a stored copy, the maximum intensity and the history,
// and can be told to misbehave for one command or for all.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quivo::sim {

/// How the unit answers a command it has been told to misbehave on.
enum class Fault {
    None,
    RefuseCalibrating,  // ETX answered "E1"
    RefuseBusy,         // ETX answered "E2"
    RefuseAlarm,        // ETX answered "E3"
    Silent,             // no answer at all
    Late,               // the normal answer, after the rule's delay
    Garbage,            // bytes that are no valid answer (no hexadecimal digits, no prompt)
    Flood,              // more than 1024 bytes in one burst
    TrailingBytes,      // the normal answer followed by bytes after the prompt, in one write
    HangUp,             // the line goes dead (the master side is closed) part way into the answer
    Ignore,             // a set command ("KEY W v") is answered "OK" but changes nothing;
                        // any other command is carried out and answered as usual
};

/// One byte the unit received, with the moment it was read.
struct ReceivedByte {
    std::uint8_t byte;
    std::chrono::steady_clock::time_point at;
};

class SimulatedUnit {
public:
    /// statePath: a file that keeps the stored (SAVEd) parameters across runs; empty for none.
    explicit SimulatedUnit(std::string statePath = {});
    ~SimulatedUnit();
    SimulatedUnit(const SimulatedUnit&) = delete;
    SimulatedUnit& operator=(const SimulatedUnit&) = delete;

    /// Opens the pseudo-terminal and starts answering. False when no terminal could be had.
    bool Start();
    /// Stops answering and closes the terminal. Also done by the destructor.
    void Stop();
    /// The device path a client opens, for example /dev/pts/3.
    std::string DevicePath() const;

    /// Misbehave on one command: "ETX" for the handshake byte, otherwise the command text
    /// without its CR up to the value ("ASI R", "ASI W", "SAVE", "HIST", "CLR", "DEL",
    /// "ARL W", "EXIT"), or "*" for every command. A later rule for the same command replaces
    /// the earlier one. delay applies to Late (and to HangUp: how long before the line dies).
    void SetFault(const std::string& command, Fault fault,
                  std::chrono::milliseconds delay = std::chrono::milliseconds{0});
    /// Answer one command with exactly these bytes instead of the normal answer.
    void SetReply(const std::string& command, std::string bytes);
    /// Sends bytes at once, unasked (as a unit printing on its own would).
    void SendUnasked(std::string bytes);
    void ClearFaults();

    /// Every byte received so far, in order, with its time of arrival.
    std::vector<ReceivedByte> Received() const;
    /// The received bytes as text.
    std::string ReceivedText() const;
    /// The received commands: "\x03" for each ETX, the others without their CR.
    std::vector<std::string> ReceivedCommands() const;
    void ClearReceived();
    /// Blocks until the received bytes contain `text`, or the timeout passes.
    bool WaitForReceived(std::string_view text, std::chrono::milliseconds timeout) const;

    /// The unit's working parameters (set by "KEY W v", read by "KEY R").
    std::int32_t Parameter(std::string_view key) const;
    void SetParameter(std::string_view key, std::int32_t value);
    /// The stored copy that SAVE makes (and that the state file keeps).
    std::int32_t StoredParameter(std::string_view key) const;

    void SetMaxIntensity(int tenths);
    int MaxIntensity() const;
    /// History events as (intensity in tenths, relay bit mask); at most nine are kept.
    void SetHistory(std::vector<std::pair<int, int>> events);
    std::vector<std::pair<int, int>> History() const;

    bool InPcMode() const;
    /// Test outputs switched by ARL/BRL/CRL/BZZ: 'A', 'B', 'C' or 'Z' (buzzer).
    bool TestOutputOn(char which) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace quivo::sim
