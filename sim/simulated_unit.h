// A simulated Tremolux unit on a pseudo-terminal or a serial port in memory: it speaks the
// unit's side of the protocol, keeps its parameters, a stored copy, the maximum intensity
// and the history, and can be told to misbehave for one command or for all.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quivo::preview {
struct IntensityCourse;
}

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
    HangUp,             // the line goes dead (as a pulled cable) part way into the answer
    Ignore,             // a set command ("KEY W v") is answered "OK" but changes nothing;
                        // any other command is carried out and answered as usual
};

/// The line a unit answers on. Both keep the unit's own timing (late answers, the delay
/// before a hang-up); neither adds a baud-rate delay.
enum class Line {
    PseudoTerminal,  // a terminal device path (POSIX systems only)
    Memory,          // a port registered in memory under a name, opened by SerialDevice
};

/// The line Start takes when none is named: the pseudo-terminal where the system has one,
/// else the memory line.
Line DefaultLine();

/// What the unit keeps of the bytes it receives, for whoever looks at them.
enum class ReceivedKeeping {
    Everything,  // every byte with its moment, until ClearReceived: for tests that look back
    UntilTaken,  // the bytes until TakeReceived gives them away: for a record kept elsewhere
    Nothing,     // none: a long-running unit that nobody asks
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

    /// Opens the default line and starts answering. False when no line could be had.
    bool Start();
    /// Opens a line of this kind (a fresh one after every Stop) and starts answering.
    /// False when the system has no such line. Does nothing while the unit runs.
    bool Start(Line line);
    /// Stops answering and kills the line: a port open on it finds it dead, and a memory
    /// port's name is given up. Also done by the destructor.
    void Stop();
    /// The name a client opens: a device path such as /dev/pts/3, or a memory port's name
    /// such as SIM1.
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

    /// Everything unless told otherwise; a change forgets what was kept.
    void KeepReceived(ReceivedKeeping keeping);
    /// How many received bytes the unit holds now.
    std::size_t KeptReceivedCount() const;
    /// With UntilTaken: blocks until bytes not yet taken arrived, or the timeout passes, and
    /// gives them (maybe none), forgetting them.
    std::string TakeReceived(std::chrono::milliseconds timeout);

    /// Every byte received so far, in order, with its time of arrival.
    std::vector<ReceivedByte> Received() const;
    /// The received bytes as text.
    std::string ReceivedText() const;
    /// The received commands: "\x03" for each ETX, the others without their CR.
    std::vector<std::string> ReceivedCommands() const;
    void ClearReceived();
    /// Blocks until the received bytes contain `text`, or the timeout passes.
    bool WaitForReceived(std::string_view text, std::chrono::milliseconds timeout) const;
    /// Blocks until more than `count` bytes were received, or the timeout passes; gives the
    /// bytes received after the first `count` either way.
    std::string WaitForMoreThan(std::size_t count, std::chrono::milliseconds timeout) const;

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

    /// Lives through an earthquake of `course` at once, also while it answers (sim/quake.h):
    /// the next read shows the new maximum and history. Empty when done; otherwise why the
    /// stored parameters give no preview, and nothing changed.
    std::string PlayQuake(const preview::IntensityCourse& course);

    bool InPcMode() const;
    /// Test outputs switched by ARL/BRL/CRL/BZZ: 'A', 'B', 'C' or 'Z' (buzzer).
    bool TestOutputOn(char which) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace quivo::sim
