// The command exchanges against the simulated unit: the PC-mode handshake, parameter reads
// with the communication log, set and plain commands, and every way the unit can fail them.
#include "protocol/command_exchange.h"

#include <gtest/gtest.h>

#include "platform/process/cpu_time.h"

#include <chrono>
#include <functional>

#include "platform/process/local_file.h"
#include "tests/protocol/unit_on_port.h"

namespace quivo::protocol {
namespace {

using namespace std::chrono_literals;
using sim::Fault;

using CommandExchange = UnitOnPort;

using platform::ProcessCpuTime;

// The reply to the entry command is set under the key "ETX". Only the first two bytes decide: "$>"
// enters whatever follows, E1 to E3 are refusals, and anything else, including a lone byte or a
// leading CR, counts as no answer.
TEST_F(CommandExchange, HandshakeAnswers)
{
    struct Case {
        const char* name;
        std::string answer;
        PcModeEntry result;
    };
    const Case cases[] = {
        {"in PC mode", "$>", PcModeEntry::Entered},
        {"only the first two bytes count", "$>junk\r\n", PcModeEntry::Entered},
        {"calibrating", "E1", PcModeEntry::Calibrating},
        {"in operation or asleep", "E2\r\n", PcModeEntry::BusyOrAsleep},
        {"raising an alarm", "E3", PcModeEntry::AlarmActive},
        {"unknown refusal", "E9", PcModeEntry::NoAnswer},
        {"dollar without prompt", "$x", PcModeEntry::NoAnswer},
        {"answer starting with CR", "\r$>", PcModeEntry::NoAnswer},
        {"a single byte", "$", PcModeEntry::NoAnswer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unit.SetReply("ETX", c.answer);
        // false: these entries leave the communication log alone.
        EXPECT_EQ(EnterPcMode(port, false), c.result);
    }
}

// "*" makes the unit silent for every command. Each exchange must then give up after its pause
// plus a limit of about one second: between pause + 1 s and pause + 3 s.
TEST_F(CommandExchange, SilentUnitFailsEveryExchangeWithinItsTimeLimit)
{
    // PC mode is entered before the fault is set, because the read, set and plain commands are
    // meant to run in PC mode.
    EnterPcModeFirst();
    unit.SetFault("*", Fault::Silent);
    struct Case {
        const char* name;
        std::function<bool()> failed;
        std::chrono::milliseconds pause;
    };
    const Case cases[] = {
        {"handshake", [&] { return EnterPcMode(port, false) == PcModeEntry::NoAnswer; }, 0ms},
        {"read", [&] { return !ReadParameter(port, "ASI R\r").has_value(); }, 200ms},
        {"set", [&] { return WriteParameter(port, "ASI W", 45) == CommandAnswer::NoAnswer; }, 100ms},
        {"plain", [&] { return SendCommand(port, "SAVE\r") == CommandAnswer::NoAnswer; }, 100ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Measured on the steady clock, so a change of the wall clock cannot shorten or stretch
        // the time taken.
        const auto start = std::chrono::steady_clock::now();
        const auto cpuBefore = ProcessCpuTime();
        EXPECT_TRUE(c.failed());
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_GE(took, c.pause + 1000ms);
        EXPECT_LT(took, c.pause + 3000ms);
        // The wait sleeps until bytes come or the limit passes; it does not spin.
        EXPECT_LT(ProcessCpuTime() - cpuBefore, 300ms);
    }
}

// The log is emptied only when the caller asks and the unit accepts: with RefuseAlarm the old
// content stays even when a reset is asked.
TEST_F(CommandExchange, EntryEmptiesTheLogOnlyWhenAskedAndAccepted)
{
    struct Case {
        const char* name;
        Fault fault;
        bool resetLog;
        bool emptied;
    };
    const Case cases[] = {
        {"accepted, reset asked", Fault::None, true, true},
        {"accepted, no reset asked", Fault::None, false, false},
        {"refused, reset asked", Fault::RefuseAlarm, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old content is written again for each case, so every case starts from the same log.
        WriteLog("old replies>");
        unit.SetFault("ETX", c.fault);
        EnterPcMode(port, c.resetLog);
        EXPECT_EQ(LogContents(), c.emptied ? "" : "old replies>");
    }
}

// Another handle holds the log open for reading and writing. Entry with a reset and a read must
// still succeed, and the log must keep what it had.
TEST_F(CommandExchange, LogHeldByAnotherWriterIsLeftAlone)
{
    WriteLog("held>");
    platform::LocalFile holder;
    ASSERT_EQ(holder.Open(kCommLogName, platform::FileAccess::ReadWrite, platform::FileCreation::Existing,
                          platform::FileLinks::Follow),
              0);
    EXPECT_EQ(EnterPcMode(port, true), PcModeEntry::Entered);
    unit.SetParameter("ASI", 45);
    EXPECT_EQ(ReadParameter(port, "ASI R\r"), 45);
    // Closed before the log is read back, so only the exchanges' own writes could have changed it.
    holder.Close();
    EXPECT_EQ(LogContents(), "held>");
}

// The unit holds 10 to 26, and each reply is logged as hex: 10 gives "Ah\r\n>" and 26 gives
// "1Ah\r\n>", six characters and the terminator within the 16-byte buffer.
TEST_F(CommandExchange, ReadOfAllSeventeenParametersIsLoggedInOrder)
{
    const char* keys[] = {"ASI", "BSI", "CSI", "DSI", "ESI", "AJT", "BJT", "CJT", "ART",
                          "BRT", "CRT", "BZT", "APR", "BPR", "CPR", "DPR", "BZC"};
    std::string expectedLog;
    for (int i = 0; i < 17; ++i) {
        unit.SetParameter(keys[i], 10 + i);
        char reply[16];
        std::snprintf(reply, sizeof reply, "%Xh\r\n>", 10 + i);
        expectedLog += reply;
    }
    // Entry with a reset must drop this old text, so the log ends up holding only the seventeen
    // replies in order.
    WriteLog("from the previous read");
    ASSERT_EQ(EnterPcMode(port, true), PcModeEntry::Entered);
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(ReadParameter(port, std::string(keys[i]) + " R\r"), 10 + i);
    }
    EXPECT_EQ(LogContents(), expectedLog);
}

// Every failed read returns nothing. The log keeps an echoed reply whole, but nothing from the
// other failures; the flood case sends 2002 bytes in one piece, over 1024.
TEST_F(CommandExchange, ReadFailures)
{
    EnterPcModeFirst();
    unit.SetParameter("ASI", 45);
    const std::string kEcho = "ASI R\r2Dh>";
    const std::string kFloodWithPrompt = std::string(2000, '0') + "h>";
    struct Case {
        const char* name;
        Fault fault;
        std::string reply;  // instead of the normal reply, when not empty
        std::string logged;
    };
    const Case cases[] = {
        {"echo of the command: bad reply", Fault::None, kEcho, kEcho},
        {"bytes after the prompt in one go", Fault::TrailingBytes, "", ""},
        {"garbage", Fault::Garbage, "", ""},
        {"more than 1024 bytes at once", Fault::None, kFloodWithPrompt, ""},
        {"more than 4096 bytes in all", Fault::Flood, "", ""},
        {"line dies mid-reply", Fault::HangUp, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Faults are cleared first so that the previous case's fault cannot carry over.
        unit.ClearFaults();
        unit.SetFault("ASI R", c.fault);
        if (!c.reply.empty())
            unit.SetReply("ASI R", c.reply);
        // The log is removed so that only what this case writes can be in it.
        std::filesystem::remove(kCommLogName);
        EXPECT_EQ(ReadParameter(port, "ASI R\r"), std::nullopt);
        EXPECT_EQ(LogContents(), c.logged);
    }
}

TEST_F(CommandExchange, LateReplyWithinTheLimitIsRead)
{
    EnterPcModeFirst();
    unit.SetParameter("CJT", 60);
    // 800 ms is within the one-second limit seen with the silent unit, so the reply is still read.
    unit.SetFault("CJT R", Fault::Late, 800ms);
    EXPECT_EQ(ReadParameter(port, "CJT R\r"), 60);
}

TEST_F(CommandExchange, SetAndPlainCommandsGoOutAsFormed)
{
    EnterPcModeFirst();
    // Cleared so that the received text holds only the three commands below.
    unit.ClearReceived();
    EXPECT_EQ(WriteParameter(port, "ASI W", -5), CommandAnswer::Confirmed);
    EXPECT_EQ(WriteParameter(port, "ARL W", 1), CommandAnswer::Confirmed);
    EXPECT_EQ(SendCommand(port, "CLR\r"), CommandAnswer::Confirmed);
    // A set command goes out as the key, a space, the value in decimal (−5 as "-5") and CR; a
    // plain command goes out as given.
    EXPECT_EQ(unit.ReceivedText(), "ASI W -5\rARL W 1\rCLR\r");
    EXPECT_EQ(unit.Parameter("ASI"), -5);
    EXPECT_TRUE(unit.TestOutputOn('A'));
}

// The first two bytes tell what the unit made of a command: a refusal must not pass for an
// answer that took it, and one byte alone is still an answer, not silence.
TEST_F(CommandExchange, AnswersAreJudgedByWhatTheUnitSaid)
{
    EnterPcModeFirst();
    struct Case {
        const char* name;
        std::function<void()> arrange;
        CommandAnswer answer;
    };
    // A two-byte "NG" reply is a rejection, and the one-byte "?" is Unrecognised, not NoAnswer. A
    // late reply within the limit is taken; silence and a flood both give NoAnswer.
    const Case cases[] = {
        {"taken", [] {}, CommandAnswer::Confirmed},
        {"refused", [&] { unit.SetReply("SAVE", "NG\r\n>"); }, CommandAnswer::Rejected},
        {"calibrating", [&] { unit.SetFault("SAVE", Fault::RefuseCalibrating); }, CommandAnswer::Calibrating},
        {"busy", [&] { unit.SetFault("SAVE", Fault::RefuseBusy); }, CommandAnswer::BusyOrAsleep},
        {"alarm", [&] { unit.SetFault("SAVE", Fault::RefuseAlarm); }, CommandAnswer::AlarmActive},
        {"garbage", [&] { unit.SetFault("SAVE", Fault::Garbage); }, CommandAnswer::Unrecognised},
        {"one byte", [&] { unit.SetReply("SAVE", "?"); }, CommandAnswer::Unrecognised},
        {"late within the limit", [&] { unit.SetFault("SAVE", Fault::Late, 500ms); }, CommandAnswer::Confirmed},
        {"silent", [&] { unit.SetFault("SAVE", Fault::Silent); }, CommandAnswer::NoAnswer},
        {"flood", [&] { unit.SetFault("SAVE", Fault::Flood); }, CommandAnswer::NoAnswer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unit.ClearFaults();
        c.arrange();
        EXPECT_EQ(SendCommand(port, "SAVE\r"), c.answer);
    }
    // The last case's fault is cleared so that only BSI W is garbled: even an answer that cannot
    // be recognised must count as answered for a set command.
    unit.ClearFaults();
    unit.SetFault("BSI W", Fault::Garbage);
    EXPECT_TRUE(Answered(WriteParameter(port, "BSI W", 30))) << "a set command the unit answered was sent and taken";
}

// The unit needs its pause after each command before the next one comes.
TEST_F(CommandExchange, NextCommandFollowsOnlyAfterThePause)
{
    EnterPcModeFirst();
    struct Case {
        const char* name;
        std::function<void()> exchange;
        std::chrono::milliseconds pause;
    };
    const Case cases[] = {
        {"read", [&] { ReadParameter(port, "ASI R\r"); }, 200ms},
        {"set", [&] { WriteParameter(port, "ASI W", 45); }, 100ms},
        {"plain", [&] { SendCommand(port, "SAVE\r"); }, 100ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that only this exchange's bytes and the CLR after it are in the unit's list.
        unit.ClearReceived();
        // Measured from the start of the exchange: the unit's clock sees a byte when it reads
        // it, which on a busy machine can be long after it was sent, but never before.
        const auto start = std::chrono::steady_clock::now();
        c.exchange();
        EXPECT_TRUE(Answered(SendCommand(port, "CLR\r")));
        const auto received = unit.Received();
        // At least the four bytes of "CLR\r" and one byte before them.
        ASSERT_GE(received.size(), 5u);
        // The fourth entry from the end is taken as the first byte of "CLR\r"; its time, less the
        // start, must be at least the pause: 200 ms after a read, 100 ms after a set or plain
        // command.
        const auto firstOfNext = received[received.size() - 4].at;
        EXPECT_GE(firstOfNext - start, c.pause);
    }
}

// What the unit says after the wait, or unasked, is read while no reply is expected and
// dropped, so it cannot spoil the next reply.
TEST_F(CommandExchange, LateAndUnaskedBytesDoNotReachTheNextReply)
{
    EnterPcModeFirst();
    unit.SetParameter("ASI", 45);
    EXPECT_EQ(SendCommand(port, "SAVE\r"), CommandAnswer::Confirmed);
    // "FFh>" is in the form of a reply and would read as 255 if it reached the next read, where 45
    // is expected.
    unit.SendUnasked("FFh>");
    ASSERT_TRUE(unit.WaitForReceived("SAVE\r", 10s));
    // No byte may be left waiting on the port: the unasked bytes were read and dropped before
    // this.
    EXPECT_FALSE(port.WaitReceived(1, platform::Deadline(500ms)));
    EXPECT_EQ(ReadParameter(port, "ASI R\r"), 45);
}

TEST_F(CommandExchange, ExitLeavesPcMode)
{
    EnterPcModeFirst();
    EXPECT_TRUE(ExitPcMode(port));
    // The unit runs by itself, so the test waits until it has read EXIT before asking whether it
    // left PC mode.
    ASSERT_TRUE(unit.WaitForReceived("EXIT\r", 10s));
    EXPECT_FALSE(unit.InPcMode());
}

TEST_F(CommandExchange, DeadLineFailsEveryExchange)
{
    EnterPcModeFirst();
    // HangUp kills the line during CLR; after that, entry, read, set, plain command and exit must
    // each fail rather than wait for ever or succeed.
    unit.SetFault("CLR", Fault::HangUp);
    SendCommand(port, "CLR\r");
    EXPECT_EQ(EnterPcMode(port, true), PcModeEntry::NoAnswer);
    EXPECT_EQ(ReadParameter(port, "ASI R\r"), std::nullopt);
    EXPECT_FALSE(Answered(WriteParameter(port, "BZZ W", 0)));
    EXPECT_FALSE(Answered(SendCommand(port, "DEL\r")));
    EXPECT_FALSE(ExitPcMode(port));
}

}  // namespace
}  // namespace quivo::protocol
