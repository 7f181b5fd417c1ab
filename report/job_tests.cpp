// The relay and buzzer tests of one job on one unit, picked from the work record.
#include "report/job_tests.h"

#include <algorithm>
#include <string_view>

#include "report/report_time.h"

namespace quivo::report {

JobTests::JobTests(std::string port, JobStart start)
    : port_(std::move(port)), start_(std::move(start)), startSeconds_(SecondsOfTime(start_.time)), since_(start_.time)
{}

void JobTests::Take(const operations::WorkRecord& record)
{
    if (record.port.name != port_)
        return;
    // By record order, not by time: a unit's last test and the next unit's first read may
    // end within the same second.
    if (BeginsJob(record)) {
        tests_.clear();
        since_ = record.time;
        begun_ = true;
        return;
    }
    if (record.operation == "test" && (begun_ || AtOrAfterStart(record.time)))
        tests_.push_back(record);
}

// A report's own read is no beginning: a report made again, to mend a typed text, keeps the
// job's tests.
bool JobTests::BeginsJob(const operations::WorkRecord& record) const
{
    switch (start_.kind) {
    case JobStart::Kind::At:
        return false;
    case JobStart::Kind::DialogRead:
        return record.program == "quivo" && record.operation == "read" && AtOrAfterStart(record.time);
    case JobStart::Kind::CommandLineReadWrite:
        return record.program == "quivo-cli" && (record.operation == "read" || record.operation == "write");
    }
    return false;
}

bool JobTests::AtOrAfterStart(const std::string& time) const
{
    const std::optional<std::int64_t> at = SecondsOfTime(time);
    return at && startSeconds_ && *at >= *startSeconds_;
}

namespace {

// The dialog switches every output still on off at once when it ends, and records them
// together: "A,C".
bool NamesOutput(std::string_view relays, std::string_view relay)
{
    for (std::size_t start = 0; start <= relays.size();) {
        const std::size_t comma = std::min(relays.find(',', start), relays.size());
        if (relays.substr(start, comma - start) == relay)
            return true;
        start = comma + 1;
    }
    return false;
}

}  // namespace

bool SwitchedOffLater(const std::vector<operations::WorkRecord>& tests, std::size_t on)
{
    for (std::size_t later = on + 1; later < tests.size(); ++later)
        if (NamesOutput(tests[later].relay, tests[on].relay) && tests[later].state == "off" && tests[later].ok)
            return true;
    return false;
}

}  // namespace quivo::report
