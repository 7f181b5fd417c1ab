// Each output's test in a job, from test records: switched on and off, never switched on,
// left on, failed, and the dialog's switch-off of several outputs at its end.
#include <gtest/gtest.h>

#include "report/output_tests.h"
#include "tests/report/normal_job.h"

namespace quivo::report {
namespace {

using operations::WorkRecord;
using test::OutputTestRecord;

// The minute is zero-padded so substr(14, 2) of the time reads it back, e.g. 1 gives "14:01:00".
WorkRecord At(int minute, const char* relay, const char* state, bool ok = true, const char* message = "")
{
    return OutputTestRecord(
        "2026-12-17T14:" + std::string(minute < 10 ? "0" : "") + std::to_string(minute) + ":00+09:00", relay, state, ok,
        message);
}

// on and off are two-digit minutes of A's times, "" when none is kept.
struct Case {
    const char* name;
    std::vector<WorkRecord> records;
    TestResult result;  // of A
    const char* on;     // minute of A's ON time, "" for none
    const char* off;
    const char* failure;
};

TEST(OutputTests, EachOutputsTestComesToWhatItsRecordsShow)
{
    // A's result follows its last successful on and the first successful off after it. A failed
    // off leaves it OffUnconfirmed with only the message's first line as failure. A failure before
    // a success is superseded; one after a Normal test makes it Failed but keeps the times. A
    // comma list switches each named output, matched by whole name only, so "AB" is not A.
    const std::vector<Case> cases = {
        {"on, then off", {At(1, "A", "on"), At(2, "A", "off")}, TestResult::Normal, "01", "02", ""},
        {"no test", {At(1, "B", "on"), At(2, "B", "off")}, TestResult::NotDone, "", "", ""},
        {"an off alone tests nothing", {At(1, "A", "off")}, TestResult::NotDone, "", "", ""},
        {"on, never off", {At(1, "A", "on")}, TestResult::OffUnconfirmed, "01", "", ""},
        {"an off that failed switched nothing off",
         {At(1, "A", "on"), At(2, "A", "off", false, "通信エラー\n解除してください")},
         TestResult::OffUnconfirmed,
         "01",
         "",
         "通信エラー"},
        {"on again after the off: the last on counts",
         {At(1, "A", "on"), At(2, "A", "off"), At(3, "A", "on")},
         TestResult::OffUnconfirmed,
         "03",
         "",
         ""},
        {"the first off after the last on",
         {At(1, "A", "on"), At(2, "A", "off"), At(3, "A", "off")},
         TestResult::Normal,
         "01",
         "02",
         ""},
        {"an on that failed",
         {At(1, "A", "on", false, "装置が応答しません")},
         TestResult::Failed,
         "",
         "",
         "装置が応答しません"},
        {"a failure before a test that went through is past",
         {At(1, "A", "on", false, "通信エラー"), At(2, "A", "on"), At(3, "A", "off")},
         TestResult::Normal,
         "02",
         "03",
         ""},
        {"a failure after the output was seen off is its last word",
         {At(1, "A", "on"), At(2, "A", "off"), At(3, "A", "on", false, "通信エラー")},
         TestResult::Failed,
         "01",
         "02",
         "通信エラー"},
        {"the dialog's end switches several off at once",
         {At(1, "A", "on"), At(2, "C", "on"), At(3, "A,C,buzzer", "off")},
         TestResult::Normal,
         "01",
         "03",
         ""},
        {"a name that only begins like the output's is another",
         {At(1, "A", "on"), At(2, "AB", "off")},
         TestResult::OffUnconfirmed,
         "01",
         "",
         ""},
    };
    for (const Case& c : cases) {
        std::vector<WorkRecord> records = c.records;
        // A read taken after the tests is appended to every case; it must leave A's result
        // unchanged.
        records.push_back(test::JobRecord("2026-12-17T14:30:00+09:00", "read"));
        const std::array<OutputTest, 4> tests = OutputTestsOf(records);
        const OutputTest& a = tests[0];
        EXPECT_EQ(a.output, operations::Output::A) << c.name;
        EXPECT_EQ(a.result, c.result) << c.name;
        // substr(14, 2) picks the minute out of the kept ON time.
        EXPECT_EQ(a.onTime.empty() ? "" : a.onTime.substr(14, 2), c.on) << c.name;
        EXPECT_EQ(a.offTime.empty() ? "" : a.offTime.substr(14, 2), c.off) << c.name;
        EXPECT_EQ(a.failure, c.failure) << c.name;
    }
}

TEST(OutputTests, TheFourOutputsInTheDialogsOrder)
{
    // Records come in buzzer-first order, yet the array is always A, B, C, buzzer.
    const std::array<OutputTest, 4> tests =
        OutputTestsOf({At(1, "buzzer", "on"), At(2, "buzzer", "off"), At(3, "C", "on")});
    EXPECT_EQ(tests[0].output, operations::Output::A);
    EXPECT_EQ(tests[1].output, operations::Output::B);
    EXPECT_EQ(tests[2].output, operations::Output::C);
    EXPECT_EQ(tests[3].output, operations::Output::Buzzer);
    // C was switched on and never off, the buzzer both, and A never appears, giving NotDone.
    EXPECT_EQ(tests[2].result, TestResult::OffUnconfirmed);
    EXPECT_EQ(tests[3].result, TestResult::Normal);
    EXPECT_EQ(tests[0].result, TestResult::NotDone);
}

}  // namespace
}  // namespace quivo::report
