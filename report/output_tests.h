// Each output's test in a job: when the job switched the output on and off, and what it came
// to, from the job's test records.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "operations/test_outputs.h"
#include "operations/work_record.h"

namespace quivo::report {

enum class TestResult {
    NotDone,         // 未実施: never switched on in the job
    Normal,          // 正常: switched on, then off, each answered by the unit
    OffUnconfirmed,  // OFFを確認していません: switched on, and no switch-off went through after it
    Failed,          // 失敗: its last test failed, and it was not left on by one that went through
};

struct OutputTest {
    operations::Output output;
    std::string onTime;   // of the last switch-on that went through; empty when none did
    std::string offTime;  // of the first switch-off that went through after it; empty when none did
    TestResult result = TestResult::NotDone;
    std::string failure;  // a failure: the first line of its message, which says what failed
};

/// The four outputs in the dialog's order (A, B, C, the buzzer), from the job's records in
/// record order. The dialog switches every output still on off together as it ends, and
/// records them in one test ("A,C"), which counts for each output it names.
std::array<OutputTest, 4> OutputTestsOf(const std::vector<operations::WorkRecord>& records);

}  // namespace quivo::report
