// The simulated unit's side of the protocol, driven over each of its lines by a bare client.
#include <gtest/gtest.h>

#include <string>

#include "settings/strict_settings_file.h"
#include "tests/sim/simulated_unit_fixture.h"

namespace quivo::sim {
namespace {

using namespace std::chrono_literals;
using test::TestedLines;
using ::testing::Combine;
using ::testing::Values;
using ::testing::ValuesIn;

class UnitProtocolTest : public test::UnitOnLineTest {};

TEST_P(UnitProtocolTest, HandshakeEntersPcMode)
{
    EXPECT_FALSE(unit_.InPcMode());
    EnterPcMode();
    EXPECT_TRUE(unit_.InPcMode());
}

struct ReadCase {
    const char* name;
    const char* key;
    std::int32_t value;
    const char* reply;
};

class ReadAnswerTest : public test::UnitCaseTest<ReadCase> {};

TEST_P(ReadAnswerTest, AnswersUpperCaseHexThenHThenPrompt)
{
    const ReadCase& c = TestCase();
    unit_.SetParameter(c.key, c.value);
    EnterPcMode();
    EXPECT_EQ(Exchange(std::string(c.key) + " R\r"), c.reply);
}

INSTANTIATE_TEST_SUITE_P(Values, ReadAnswerTest,
                         Combine(ValuesIn(TestedLines()),
                                 Values(ReadCase{"StartThreshold", "ASI", 45, "2Dh\r\n>"},
                                        ReadCase{"Zero", "BPR", 0, "0h\r\n>"},
                                        ReadCase{"SetTime", "ART", 7680, "1E00h\r\n>"},
                                        ReadCase{"LargestSetTime", "CRT", 77414515, "49D4073h\r\n>"},
                                        ReadCase{"NegativeAsTwosComplement", "BZT", -1, "FFFFFFFFh\r\n>"})),
                         test::CaseTestName<ReadCase>);

TEST_P(UnitProtocolTest, EveryKeyStartsAtThePanelStartValue)
{
    EnterPcMode();
    for (std::size_t i = 0; i < settings::kParameterCount; ++i) {
        char expected[16];
        std::snprintf(expected, sizeof expected, "%Xh\r\n>", static_cast<unsigned>(settings::kStartValues[i]));
        EXPECT_EQ(Exchange(std::string(settings::kSettingsKeys[i]) + " R\r"), expected) << settings::kSettingsKeys[i];
    }
}

TEST_P(UnitProtocolTest, SetThenReadBackChangesOnlyTheWorkingValue)
{
    EnterPcMode();
    EXPECT_EQ(Exchange("ASI W 52\r"), "OK\r\n>");
    EXPECT_EQ(Exchange("ART W -3\r"), "OK\r\n>");
    EXPECT_EQ(Exchange("ASI R\r"), "34h\r\n>");
    EXPECT_EQ(unit_.Parameter("ART"), -3);
    EXPECT_EQ(unit_.StoredParameter("ASI"), 45);
}

TEST_P(UnitProtocolTest, SaveCopiesTheWorkingValuesToTheStoredCopy)
{
    EnterPcMode();
    Exchange("BSI W 33\r");
    EXPECT_EQ(Exchange("SAVE\r"), "OK\r\n>");
    EXPECT_EQ(unit_.StoredParameter("BSI"), 33);
}

TEST_P(UnitProtocolTest, HistoryListsMaximumThenNinePairsWithEmptySlotsAbove79)
{
    unit_.SetMaxIntensity(61);
    unit_.SetHistory({{61, 3}, {45, 1}});
    EnterPcMode();
    EXPECT_EQ(Exchange("HIST\r"),
              "61\r\n61,3\r\n45,1\r\n255,0\r\n255,0\r\n255,0\r\n255,0\r\n255,0\r\n"
              "255,0\r\n255,0\r\n>");
}

TEST_P(UnitProtocolTest, NewUnitHasAHistoryToShow)
{
    EXPECT_GT(unit_.MaxIntensity(), 0);
    EXPECT_FALSE(unit_.History().empty());
}

TEST_P(UnitProtocolTest, ClearZeroesTheMaximumAndDeleteEmptiesTheHistory)
{
    unit_.SetHistory({{50, 1}});
    EnterPcMode();
    EXPECT_EQ(Exchange("CLR\r"), "OK\r\n>");
    EXPECT_EQ(unit_.MaxIntensity(), 0);
    EXPECT_EQ(unit_.History().size(), 1u);
    EXPECT_EQ(Exchange("DEL\r"), "OK\r\n>");
    EXPECT_TRUE(unit_.History().empty());
    EXPECT_EQ(
        Exchange("HIST\r"), "0\r\n" + [] {
            std::string empty;
            for (int k = 0; k < 9; ++k)
                empty += "255,0\r\n";
            return empty;
        }() + ">");
}

TEST_P(UnitProtocolTest, TestOutputsSwitchOnAndOff)
{
    EnterPcMode();
    const std::pair<const char*, char> outputs[] = {{"ARL", 'A'}, {"BRL", 'B'}, {"CRL", 'C'}, {"BZZ", 'Z'}};
    for (const auto& [head, letter] : outputs) {
        EXPECT_EQ(Exchange(std::string(head) + " W 1\r"), "OK\r\n>");
        EXPECT_TRUE(unit_.TestOutputOn(letter)) << head;
        EXPECT_EQ(Exchange(std::string(head) + " W 0\r"), "OK\r\n>");
        EXPECT_FALSE(unit_.TestOutputOn(letter)) << head;
    }
}

struct RejectedCase {
    const char* name;
    const char* command;
};

class RejectedCommandTest : public test::UnitCaseTest<RejectedCase> {};

TEST_P(RejectedCommandTest, AnswersNgAndChangesNothing)
{
    EnterPcMode();
    EXPECT_EQ(Exchange(TestCase().command), "NG\r\n>");
    EXPECT_EQ(unit_.Parameter("ASI"), 45);
    EXPECT_FALSE(unit_.TestOutputOn('A'));
    EXPECT_TRUE(unit_.InPcMode());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, RejectedCommandTest,
    Combine(ValuesIn(TestedLines()),
            Values(RejectedCase{"UnknownWord", "HELLO\r"}, RejectedCase{"UnknownKey", "XYZ R\r"},
                   RejectedCase{"LowerCaseKey", "asi R\r"}, RejectedCase{"ReadWithValue", "ASI R 5\r"},
                   RejectedCase{"SetWithoutValue", "ASI W\r"}, RejectedCase{"SetWithLetters", "ASI W abc\r"},
                   RejectedCase{"SetBeyond32Bits", "ASI W 99999999999\r"},
                   RejectedCase{"TestOutputNotZeroOrOne", "ARL W 2\r"}, RejectedCase{"TestOutputRead", "ARL R\r"})),
    test::CaseTestName<RejectedCase>);

// Silence is shown by what comes first: the answer to the handshake, with nothing before it.
TEST_P(UnitProtocolTest, CommandsOutsidePcModeAreIgnored)
{
    client_->Send("ASI W 70\rARL W 1\rCLR\rHIST\r");
    EnterPcMode();
    EXPECT_EQ(unit_.Parameter("ASI"), 45);
    EXPECT_FALSE(unit_.TestOutputOn('A'));
    EXPECT_EQ(unit_.MaxIntensity(), 52);
}

TEST_P(UnitProtocolTest, ExitLeavesPcModeWithoutAnAnswer)
{
    EnterPcMode();
    client_->Send("EXIT\r");
    client_->Send("ASI R\r");
    EnterPcMode();
    EXPECT_TRUE(unit_.WaitForReceived("EXIT\r", 10s));
    EXPECT_EQ(Exchange("BSI R\r"), "19h\r\n>");
}

TEST_P(UnitProtocolTest, LineFeedsAndStrayBytesBeforeTheHandshakeAreTolerated)
{
    client_->Send("\n\x7f garbage");
    EnterPcMode();
    EXPECT_EQ(Exchange("\r\nASI R\r\n"), "2Dh\r\n>");
    EXPECT_EQ(Exchange("CSI R\r"), "Eh\r\n>");
}

TEST_P(UnitProtocolTest, ASecondClientFindsTheUnitAfterTheFirstHasClosed)
{
    EnterPcMode();
    client_.reset();
    const auto second = OpenClient();
    ASSERT_TRUE(second->IsOpen());
    second->Send("DSI R\r");
    EXPECT_EQ(second->ReadUntilEndsWith(">"), "19h\r\n>");
}

TEST_P(UnitProtocolTest, SetsFromTheTestThreadAreSeenOnTheWire)
{
    unit_.SetParameter("APR", 3);
    unit_.SetParameter("NOPE", 9);
    EXPECT_EQ(unit_.Parameter("NOPE"), 0);
    EnterPcMode();
    EXPECT_EQ(Exchange("APR R\r"), "3h\r\n>");
}

INSTANTIATE_TEST_SUITE_P(Lines, UnitProtocolTest, ValuesIn(TestedLines()), test::LineTestName);

}  // namespace
}  // namespace quivo::sim
