// The unit's four outputs that a test switches: the three relays and the buzzer.
#pragma once

#include <array>
#include <cstddef>

#include "res/control_id.h"

namespace quivo::operations {

enum class Output { A, B, C, Buzzer };

struct TestOutput {
    Output output;
    const char* name;           // on the command line: "a", "b", "c", "buzzer"
    const char* recordName;     // in the work record: "A", "B", "C", "buzzer"
    const char* label;          // in the user's messages
    res::ControlId run;         // enabled while the output's test is not running
    res::ControlId stop;        // enabled while it runs
    const char* switchHead;     // the set command: with 1 it switches the output on, with 0 off
    const char* startQuestion;  // asked before the test switches the output on
};

inline constexpr std::array<TestOutput, 4> kTestOutputs = {{
    {Output::A, "a", "A", "A警報リレー", res::ControlId::ATestRunButton, res::ControlId::ATestStopButton, "ARL W",
     "A警報試験を本当に実行しますか?"},
    {Output::B, "b", "B", "B警報リレー", res::ControlId::BTestRunButton, res::ControlId::BTestStopButton, "BRL W",
     "B警報試験を本当に実行しますか?"},
    {Output::C, "c", "C", "C解除リレー", res::ControlId::CTestRunButton, res::ControlId::CTestStopButton, "CRL W",
     "C解除試験を本当に実行しますか?"},
    {Output::Buzzer, "buzzer", "buzzer", "ブザー", res::ControlId::BuzzerTestRunButton,
     res::ControlId::BuzzerTestStopButton, "BZZ W", "ブザ―試験を本当に実行しますか?"},
}};

/// The row of `output`.
constexpr const TestOutput& TestOutputOf(Output output)
{
    return kTestOutputs[static_cast<std::size_t>(output)];
}

static_assert(
    [] {
        for (std::size_t i = 0; i < kTestOutputs.size(); ++i)
            if (static_cast<std::size_t>(kTestOutputs[i].output) != i)
                return false;
        return true;
    }(),
    "each output's row stands at its place");

}  // namespace quivo::operations
