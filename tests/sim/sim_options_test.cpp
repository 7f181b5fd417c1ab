// quivo-sim's command line: flags, fault kinds with delays, reply escapes and rejections.
#include <gtest/gtest.h>

#include "sim/sim_options.h"

namespace quivo::sim {
namespace {

using namespace std::chrono_literals;

// One --fault case. name becomes the test-name suffix, so it must be a valid identifier. argument
// is the text after --fault, in the form command=kind with an optional :delay in milliseconds.
struct FaultCase {
    const char* name;
    const char* argument;
    const char* command;
    Fault fault;
    std::chrono::milliseconds delay;
};

class FaultOptionTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultOptionTest, ReadsCommandKindAndDelay)
{
    const FaultCase& c = GetParam();
    std::string error;
    // A single --fault flag must give exactly one fault entry.
    const auto options = ParseSimOptions({"--fault", c.argument}, error);
    ASSERT_TRUE(options) << error;
    ASSERT_EQ(options->faults.size(), 1u);
    EXPECT_EQ(options->faults[0].command, c.command);
    EXPECT_EQ(options->faults[0].fault, c.fault);
    EXPECT_EQ(options->faults[0].delay, c.delay);
}

// The command may contain a space ("ASI R") or be "*". The delay follows a colon, as in
// "late:250", which gives 250 ms. A bare "late" gets 1500 ms. "none" is a fault kind of its own,
// Fault::None.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FaultOptionTest,
    ::testing::Values(FaultCase{"Calibrating", "ETX=calibrating", "ETX", Fault::RefuseCalibrating, 0ms},
                      FaultCase{"Busy", "ETX=busy", "ETX", Fault::RefuseBusy, 0ms},
                      FaultCase{"Alarm", "ETX=alarm", "ETX", Fault::RefuseAlarm, 0ms},
                      FaultCase{"Silent", "ASI R=silent", "ASI R", Fault::Silent, 0ms},
                      FaultCase{"LateWithDelay", "HIST=late:250", "HIST", Fault::Late, 250ms},
                      FaultCase{"LateDefaultPassesTheReadLimit", "HIST=late", "HIST", Fault::Late, 1500ms},
                      FaultCase{"Garbage", "*=garbage", "*", Fault::Garbage, 0ms},
                      FaultCase{"Flood", "SAVE=flood", "SAVE", Fault::Flood, 0ms},
                      FaultCase{"Trailing", "BZC R=trailing", "BZC R", Fault::TrailingBytes, 0ms},
                      FaultCase{"HangUpWithDelay", "ASI W=hangup:20", "ASI W", Fault::HangUp, 20ms},
                      FaultCase{"Ignore", "ASI W=ignore", "ASI W", Fault::Ignore, 0ms},
                      FaultCase{"NoneExemptsACommand", "ETX=none", "ETX", Fault::None, 0ms}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimOptionsTest, ReadsStateRepliesWithEscapesAndLifetime)
{
    std::string error;
    // The C++ literal "HIST=\\x03\\\\\\t" is the argument text HIST=\x03\\\t. The parser decodes
    // it into three bytes: 0x03, a backslash and a tab. The command is the text before '='.
    const auto options = ParseSimOptions({"--state", "/tmp/unit.state", "--reply", "ASI R=1Eh\\r\\n>", "--reply",
                                          "HIST=\\x03\\\\\\t", "--stdin-lifetime", "--record", "/tmp/unit.received"},
                                         error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->statePath, "/tmp/unit.state");
    // Each --reply flag adds one entry, kept in the order given.
    ASSERT_EQ(options->replies.size(), 2u);
    EXPECT_EQ(options->replies[0].command, "ASI R");
    EXPECT_EQ(options->replies[0].bytes, "1Eh\r\n>");
    EXPECT_EQ(options->replies[1].bytes, "\x03\\\t");
    EXPECT_TRUE(options->stdinLifetime);
    EXPECT_EQ(options->recordPath, "/tmp/unit.received");
    // help stays false when --help is not given.
    EXPECT_FALSE(options->help);
}

// A command line that the parser must refuse; name becomes the test-name suffix.
struct RejectCase {
    const char* name;
    std::vector<std::string> arguments;
};

class RejectedOptionTest : public ::testing::TestWithParam<RejectCase> {};

TEST_P(RejectedOptionTest, GivesNothingAndSaysWhy)
{
    std::string error;
    // A refusal returns an empty optional and a non-empty error.
    EXPECT_FALSE(ParseSimOptions(GetParam().arguments, error));
    EXPECT_FALSE(error.empty());
}

// Refused inputs: path and quake flags with empty values; a fault with no kind or no command; a
// delay on silent or ignore, which the accepted cases show for late and hangup; a delay that is
// not a number; an unknown escape; \x with fewer than two hex digits; and a reply ending in a lone
// backslash.
INSTANTIATE_TEST_SUITE_P(Arguments, RejectedOptionTest,
                         ::testing::Values(RejectCase{"UnknownFlag", {"--verbose"}},
                                           RejectCase{"MissingValue", {"--state"}},
                                           RejectCase{"EmptyQuake", {"--quake", ""}},
                                           RejectCase{"EmptyState", {"--state", ""}},
                                           RejectCase{"EmptyRecord", {"--record", ""}},
                                           RejectCase{"FaultWithoutKind", {"--fault", "ASI R"}},
                                           RejectCase{"FaultWithoutCommand", {"--fault", "=silent"}},
                                           RejectCase{"UnknownKind", {"--fault", "ASI R=slow"}},
                                           RejectCase{"DelayOnKindWithoutOne", {"--fault", "ASI R=silent:5"}},
                                           RejectCase{"DelayOnIgnore", {"--fault", "ASI W=ignore:5"}},
                                           RejectCase{"DelayNotANumber", {"--fault", "ASI R=late:soon"}},
                                           RejectCase{"ReplyWithBadEscape", {"--reply", "ASI R=\\q"}},
                                           RejectCase{"ReplyWithShortHex", {"--reply", "ASI R=\\x4"}},
                                           RejectCase{"ReplyEndingInBackslash", {"--reply", "ASI R=1h\\"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quivo::sim
