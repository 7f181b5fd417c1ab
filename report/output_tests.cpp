// Each output's test in a job, from the job's test records.
#include "report/output_tests.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace quivo::report {
namespace {

using operations::WorkRecord;

bool NamesOutput(std::string_view relays, std::string_view relay)
{
    // The name is compared against each comma-separated field in full. "A,C" yields "A" (comma at
    // 1) and then "C" (comma clamped to 3). Start then reaches 4 and the loop ends, so "C" matches
    // but "A,C" does not.
    for (std::size_t start = 0; start <= relays.size();) {
        const std::size_t comma = std::min(relays.find(',', start), relays.size());
        if (relays.substr(start, comma - start) == relay)
            return true;
        start = comma + 1;
    }
    return false;
}

std::string FirstLine(const std::string& message)
{
    return message.substr(0, message.find('\n'));
}

OutputTest TestOf(const operations::TestOutput& output, const std::vector<const WorkRecord*>& tests)
{
    OutputTest test{output.output, {}, {}, TestResult::NotDone, {}};
    std::optional<std::size_t> lastOn;
    std::optional<std::size_t> lastFailure;
    // In one pass, lastFailure becomes the last test that did not go through, and lastOn the last
    // switch-on that did. A failed switch-on counts only as a failure.
    for (std::size_t k = 0; k < tests.size(); ++k) {
        if (!tests[k]->ok)
            lastFailure = k;
        else if (tests[k]->state == "on")
            lastOn = k;
    }
    std::optional<std::size_t> offAfter;
    // Only the first successful switch-off after the last switch-on counts. With no switch-on, the
    // loop starts at tests.size() + 1 and finds nothing.
    for (std::size_t k = lastOn.value_or(tests.size()) + 1; k < tests.size() && !offAfter; ++k)
        if (tests[k]->ok && tests[k]->state == "off")
            offAfter = k;
    if (lastOn)
        test.onTime = tests[*lastOn]->time;
    if (offAfter)
        test.offTime = tests[*offAfter]->time;
    // A failure counts once it came after what the output was last seen doing.
    const std::size_t seen = offAfter ? *offAfter : lastOn.value_or(0);
    // Trace on(0), failure(1), off(2): seen is 2 and 1 is not after it, so the result is Normal.
    // Trace on(0), off(1), failure(2): the result is Failed. With no switch-on, any failure
    // counts.
    const bool failedLast = lastFailure && (!lastOn || *lastFailure > seen);
    if (failedLast)
        test.failure = FirstLine(tests[*lastFailure]->message);
    // OffUnconfirmed wins over Failed, but the failure text is still kept. With no switch-on and
    // no failure, the result stays NotDone.
    if (lastOn && !offAfter)
        test.result = TestResult::OffUnconfirmed;
    else if (failedLast)
        test.result = TestResult::Failed;
    else if (lastOn)
        test.result = TestResult::Normal;
    return test;
}

}  // namespace

std::array<OutputTest, 4> OutputTestsOf(const std::vector<WorkRecord>& records)
{
    std::array<OutputTest, 4> tests{};
    // Each output gathers its own tests, so one record naming "A,C" joins both A's list and C's
    // list. The slot in the result is chosen by the output's Output value.
    for (const operations::TestOutput& output : operations::kTestOutputs) {
        std::vector<const WorkRecord*> its;
        for (const WorkRecord& record : records)
            if (record.operation == "test" && NamesOutput(record.relay, output.recordName))
                its.push_back(&record);
        tests[static_cast<std::size_t>(output.output)] = TestOf(output, its);
    }
    return tests;
}

}  // namespace quivo::report
