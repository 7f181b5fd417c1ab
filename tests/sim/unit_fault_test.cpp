// The simulated unit's misbehaviour on command: what a client sees for each fault.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/sim/simulated_unit_fixture.h"

namespace quivo::sim {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::TestedLines;
using ::testing::Combine;
using ::testing::Values;
using ::testing::ValuesIn;

class UnitFaultTest : public test::UnitOnLineTest {};

struct RefusalCase {
    const char* name;
    Fault fault;
    const char* answer;
};

class RefusalTest : public test::UnitCaseTest<RefusalCase> {};

TEST_P(RefusalTest, HandshakeIsRefusedAndLaterCommandsAreIgnored)
{
    unit_.SetFault("ETX", TestCase().fault);
    client_->Send("\x03");
    EXPECT_EQ(client_->ReadAtLeast(2), TestCase().answer);
    EXPECT_FALSE(unit_.InPcMode());
    client_->Send("ASI W 70\r");
    unit_.ClearFaults();
    EnterPcMode();
    EXPECT_EQ(unit_.Parameter("ASI"), 45);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RefusalTest,
                         Combine(ValuesIn(TestedLines()),
                                 Values(RefusalCase{"Calibrating", Fault::RefuseCalibrating, "E1"},
                                        RefusalCase{"Busy", Fault::RefuseBusy, "E2"},
                                        RefusalCase{"Alarm", Fault::RefuseAlarm, "E3"})),
                         test::CaseTestName<RefusalCase>);

// A fault shapes the answer; the command itself is still carried out.
struct AnswerCase {
    const char* name;
    const char* rule;
    Fault fault;
    const char* command;
    const char* expected;
};

class FaultyAnswerTest : public test::UnitCaseTest<AnswerCase> {};

TEST_P(FaultyAnswerTest, ClientSeesTheFaultyAnswer)
{
    const AnswerCase& c = TestCase();
    EnterPcMode();
    unit_.SetFault(c.rule, c.fault);
    client_->Send(c.command);
    const std::string expected = c.expected;
    EXPECT_EQ(client_->ReadAtLeast(expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FaultyAnswerTest,
    Combine(ValuesIn(TestedLines()),
            Values(AnswerCase{"GarbageToRead", "ASI R", Fault::Garbage, "ASI R\r", "#?!*~ %@\r\n"},
                   AnswerCase{"GarbageToSet", "BSI W", Fault::Garbage, "BSI W 30\r", "#?!*~ %@\r\n"},
                   AnswerCase{"TrailingAfterPrompt", "ASI R", Fault::TrailingBytes, "ASI R\r", "2Dh\r\n>\r\n"},
                   AnswerCase{"TrailingAfterHistory", "HIST", Fault::TrailingBytes, "DEL\rHIST\r",
                              "OK\r\n>52\r\n255,0\r\n255,0\r\n255,0\r\n255,0\r\n255,0\r\n255,0\r\n255,0\r\n"
                              "255,0\r\n255,0\r\n>\r\n"},
                   AnswerCase{"EveryCommand", "*", Fault::Garbage, "SAVE\r", "#?!*~ %@\r\n"},
                   AnswerCase{"IgnoredSetLooksTaken", "ASI W", Fault::Ignore, "ASI W 70\r", "OK\r\n>"},
                   AnswerCase{"IgnoredBadValueLooksTaken", "ASI W", Fault::Ignore, "ASI W x\r", "OK\r\n>"},
                   AnswerCase{"IgnoreLeavesReadsAlone", "*", Fault::Ignore, "ASI R\r", "2Dh\r\n>"})),
    test::CaseTestName<AnswerCase>);

// Whether a set command under a fault reaches the unit's parameter (ASI starts at 45).
struct SetCase {
    const char* name;
    const char* rule;
    Fault fault;
    const char* command;
    const char* answerEnd;
    std::int32_t asi;
};

class FaultySetTest : public test::UnitCaseTest<SetCase> {};

TEST_P(FaultySetTest, ParameterIsSetUnlessTheFaultKeepsIt)
{
    const SetCase& c = TestCase();
    EnterPcMode();
    unit_.SetFault(c.rule, c.fault);
    client_->Send(c.command);
    client_->ReadUntilEndsWith(c.answerEnd);
    EXPECT_EQ(unit_.Parameter("ASI"), c.asi);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FaultySetTest,
    Combine(ValuesIn(TestedLines()),
            Values(SetCase{"GarbageStillSets", "ASI W", Fault::Garbage, "ASI W 30\r", "\r\n", 30},
                   SetCase{"TrailingStillSets", "ASI W", Fault::TrailingBytes, "ASI W 30\r", ">\r\n", 30},
                   SetCase{"IgnoreKeepsTheOldValue", "ASI W", Fault::Ignore, "ASI W 30\r", ">", 45},
                   SetCase{"IgnoreForEveryCommand", "*", Fault::Ignore, "ASI W 30\r", ">", 45},
                   SetCase{"IgnoreOfAnotherCommand", "BSI W", Fault::Ignore, "ASI W 30\r", ">", 30})),
    test::CaseTestName<SetCase>);

// Under an ignore for every command, the handshake still enters PC mode and commands that
// are no set (here SAVE) are still carried out.
TEST_P(UnitFaultTest, IgnoreForEveryCommandStillHandshakesAndSaves)
{
    unit_.SetFault("*", Fault::Ignore);
    unit_.SetParameter("BSI", 12);
    EnterPcMode();
    EXPECT_EQ(Exchange("ARL W 1\r"), "OK\r\n>");
    EXPECT_EQ(Exchange("SAVE\r"), "OK\r\n>");
    EXPECT_FALSE(unit_.TestOutputOn('A'));
    EXPECT_EQ(unit_.StoredParameter("BSI"), 12);
}

TEST_P(UnitFaultTest, HandshakeCanBeAnsweredWithGarbage)
{
    unit_.SetFault("ETX", Fault::Garbage);
    client_->Send("\x03");
    EXPECT_EQ(client_->ReadAtLeast(2).substr(0, 2), "#?");
}

// Silence is shown by what comes first: the answer to the next command, with nothing before.
TEST_P(UnitFaultTest, SilentCommandGetsNoAnswer)
{
    EnterPcMode();
    unit_.SetFault("ASI R", Fault::Silent);
    EXPECT_EQ(Exchange("ASI R\rBSI R\r"), "19h\r\n>");
}

TEST_P(UnitFaultTest, LateAnswerComesAfterTheDelayAndOtherAnswersDoNotWait)
{
    EnterPcMode();
    unit_.SetFault("ASI R", Fault::Late, 300ms);
    const auto sent = Clock::now();
    client_->Send("ASI R\rBSI R\r");
    EXPECT_EQ(client_->ReadUntilEndsWith(">"), "19h\r\n>");
    EXPECT_EQ(client_->ReadUntilEndsWith(">"), "2Dh\r\n>");
    EXPECT_GE(Clock::now() - sent, 300ms);
}

TEST_P(UnitFaultTest, FloodPassesBothReceiveLimitsWithoutAPrompt)
{
    EnterPcMode();
    unit_.SetFault("ASI R", Fault::Flood);
    client_->Send("ASI R\r");
    const std::string flood = client_->ReadAtLeast(4097);
    EXPECT_GT(flood.size(), 4096u);
    EXPECT_EQ(flood.find('>'), std::string::npos);
}

TEST_P(UnitFaultTest, HangUpSendsHalfTheAnswerThenKillsTheLine)
{
    EnterPcMode();
    unit_.SetFault("ASI R", Fault::HangUp, 50ms);
    client_->Send("ASI R\r");
    EXPECT_EQ(client_->ReadAtLeast(3), "2Dh");
    EXPECT_TRUE(client_->WaitForHangUp());
}

TEST_P(UnitFaultTest, HangUpOnHandshakeKillsTheLine)
{
    unit_.SetFault("ETX", Fault::HangUp);
    client_->Send("\x03");
    EXPECT_TRUE(client_->WaitForHangUp());
}

TEST_P(UnitFaultTest, FixedReplyReplacesTheNormalAnswerExactly)
{
    EnterPcMode();
    unit_.SetReply("ASI R", "1Eh>");
    unit_.SetReply("HIST", "300\r\n-1,0>");
    EXPECT_EQ(Exchange("ASI R\r"), "1Eh>");
    EXPECT_EQ(Exchange("HIST\r"), "300\r\n-1,0>");
    EXPECT_EQ(Exchange("BSI R\r"), "19h\r\n>");
}

TEST_P(UnitFaultTest, FixedReplyCanBeBentByAFault)
{
    EnterPcMode();
    unit_.SetReply("ASI R", "7h>");
    unit_.SetFault("ASI R", Fault::TrailingBytes);
    client_->Send("ASI R\r");
    EXPECT_EQ(client_->ReadAtLeast(5), "7h>\r\n");
}

TEST_P(UnitFaultTest, RuleForOneCommandOutranksTheRuleForAll)
{
    unit_.SetFault("*", Fault::Garbage);
    unit_.SetFault("ETX", Fault::None);
    unit_.SetFault("CSI R", Fault::TrailingBytes);
    EnterPcMode();
    client_->Send("CSI R\r");
    EXPECT_EQ(client_->ReadAtLeast(7), "Eh\r\n>\r\n");
    client_->Send("DSI R\r");
    EXPECT_EQ(client_->ReadUntilEndsWith("\r\n"), "#?!*~ %@\r\n");
}

TEST_P(UnitFaultTest, LaterRuleReplacesEarlierAndClearRestoresNormalAnswers)
{
    EnterPcMode();
    unit_.SetFault("ASI R", Fault::Garbage);
    unit_.SetFault("ASI R", Fault::Silent);
    unit_.SetReply("BSI R", "0h>");
    EXPECT_EQ(Exchange("ASI R\rCSI R\r"), "Eh\r\n>");
    unit_.ClearFaults();
    EXPECT_EQ(Exchange("ASI R\r"), "2Dh\r\n>");
    EXPECT_EQ(Exchange("BSI R\r"), "19h\r\n>");
}

TEST_P(UnitFaultTest, UnaskedBytesArriveAtOnce)
{
    unit_.SendUnasked("EARTHQUAKE\r\n");
    EXPECT_EQ(client_->ReadUntilEndsWith("\r\n"), "EARTHQUAKE\r\n");
}

INSTANTIATE_TEST_SUITE_P(Lines, UnitFaultTest, ValuesIn(TestedLines()), test::LineTestName);

}  // namespace
}  // namespace quivo::sim
