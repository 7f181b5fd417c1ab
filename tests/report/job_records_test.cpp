// The records of one job picked from work-record fixtures: two units commissioned one after
// the other through one port, the dialog's job and the command line's, --since.
#include <gtest/gtest.h>

#include "report/job_records.h"

namespace quivo::report {
namespace {

using operations::WorkRecord;
using Kind = JobStart::Kind;

// A record of a succeeded operation by the named program on a port, COM3 unless another is given.
WorkRecord Job(const char* time, const char* program, const char* operation, const char* port = "COM3")
{
    WorkRecord record;
    record.time = time;
    record.program = program;
    record.port.name = port;
    record.operation = operation;
    record.ok = true;
    return record;
}

// Output tests are recorded by quivo-cli under the operation "test"; ok false marks a failed
// switch.
WorkRecord OutputTest(const char* time, const char* relay, const char* state, const char* port = "COM3", bool ok = true)
{
    WorkRecord record = Job(time, "quivo-cli", "test", port);
    record.relay = relay;
    record.state = state;
    record.ok = ok;
    return record;
}

// The second list is appended after the first, keeping the order in which records are taken.
std::vector<WorkRecord> Joined(std::vector<WorkRecord> first, const std::vector<WorkRecord>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The first unit read, its A relay switched on and off, its report made.
const std::vector<WorkRecord> kFirstUnit = {
    Job("2026-12-15T10:00:00+09:00", "quivo-cli", "read"),
    OutputTest("2026-12-15T10:05:00+09:00", "A", "on"),
    OutputTest("2026-12-15T10:06:00+09:00", "A", "off"),
    Job("2026-12-15T10:10:00+09:00", "quivo-cli", "report"),
};
// Then the second unit on the same adapter: written, its B relay switched on.
const std::vector<WorkRecord> kSecondUnit = {
    Job("2026-12-15T10:30:00+09:00", "quivo-cli", "write"),
    OutputTest("2026-12-15T10:35:00+09:00", "B", "on"),
};

// A record as "time operation", a test as "time relay state".
std::vector<std::string> Shown(const std::vector<WorkRecord>& records)
{
    // substr(11, 8) takes hh:mm:ss out of the ISO time, so every fixture time must have that
    // layout.
    std::vector<std::string> shown;
    for (const WorkRecord& record : records)
        shown.push_back(record.time.substr(11, 8) + " " +
                        (record.operation == "test" ? record.relay + " " + record.state : record.operation));
    return shown;
}

// A command-line job begins at the last quivo-cli read or write on its port, at or after the
// start's time. The dialog's reads, reports and other ports begin nothing, though records of the
// dialog on the same port are kept. When nothing begins a job, since() is the start's time. Order
// of taking decides ties: the A off taken before the read in the same second is dropped.
TEST(JobRecords, TakeTheRecordsOfThePortSinceTheJobBegan)
{
    // A command-line start at midnight, so any read or write of the day can begin the job.
    const JobStart cliToday{Kind::CommandLineReadWrite, "2026-12-15T00:00:00+09:00"};
    // The dialog opened at 09:00; its 08:00 read comes before that and cannot begin its job.
    const JobStart dialogOpened{Kind::DialogRead, "2026-12-15T09:00:00+09:00"};
    struct Case {
        const char* name;
        JobStart start;
        std::vector<WorkRecord> records;
        std::vector<std::string> kept;
        const char* since;
    };
    const std::vector<Case> cases = {
        {"the first unit's report, its own report no beginning",
         cliToday,
         Joined(kFirstUnit, {Job("2026-12-15T10:12:00+09:00", "quivo-cli", "report")}),
         {"10:00:00 read", "10:05:00 A on", "10:06:00 A off", "10:10:00 report", "10:12:00 report"},
         "2026-12-15T10:00:00+09:00"},
        {"the second unit's report holds its own tests only",
         cliToday,
         Joined(kFirstUnit, kSecondUnit),
         {"10:30:00 write", "10:35:00 B on"},
         "2026-12-15T10:30:00+09:00"},
        {"a last test in the second the next unit is read belongs to the unit before",
         cliToday,
         {OutputTest("2026-12-15T10:20:05+09:00", "A", "off"), Job("2026-12-15T10:20:05+09:00", "quivo-cli", "read"),
          OutputTest("2026-12-15T10:20:05+09:00", "B", "on")},
         {"10:20:05 read", "10:20:05 B on"},
         "2026-12-15T10:20:05+09:00"},
        {"other ports and the dialog's reads begin no job of the command line",
         cliToday,
         Joined(kFirstUnit, {Job("2026-12-15T10:20:00+09:00", "quivo", "read"),
                             Job("2026-12-15T10:21:00+09:00", "quivo-cli", "read", "COM4"),
                             OutputTest("2026-12-15T10:22:00+09:00", "C", "on"),
                             OutputTest("2026-12-15T10:23:00+09:00", "A", "on", "COM4")}),
         {"10:00:00 read", "10:05:00 A on", "10:06:00 A off", "10:10:00 report", "10:20:00 read", "10:22:00 C on"},
         "2026-12-15T10:00:00+09:00"},
        {"without a read or write of the port, the tests since the start's time",
         cliToday,
         {Job("2026-12-15T08:00:00+09:00", "quivo-cli", "read", "COM4"),
          OutputTest("2026-12-14T23:00:00+09:00", "A", "on"), OutputTest("2026-12-15T09:00:00+09:00", "B", "on")},
         {"09:00:00 B on"},
         "2026-12-15T00:00:00+09:00"},
        {"--since takes the tests from its time, whatever began there",
         {Kind::At, "2026-12-15T10:05:00+09:00"},
         Joined(kFirstUnit, kSecondUnit),
         {"10:05:00 A on", "10:06:00 A off", "10:10:00 report", "10:30:00 write", "10:35:00 B on"},
         "2026-12-15T10:05:00+09:00"},
        {"the dialog's job begins at its last read since it opened; a write, a report or quivo-cli's read does not",
         dialogOpened,
         {Job("2026-12-15T08:00:00+09:00", "quivo", "read"), OutputTest("2026-12-15T08:30:00+09:00", "A", "on"),
          OutputTest("2026-12-15T09:10:00+09:00", "A", "off"), Job("2026-12-15T09:20:00+09:00", "quivo", "read"),
          OutputTest("2026-12-15T09:30:00+09:00", "B", "on"), Job("2026-12-15T09:40:00+09:00", "quivo", "write"),
          Job("2026-12-15T09:41:00+09:00", "quivo-cli", "read"), OutputTest("2026-12-15T09:50:00+09:00", "C", "on"),
          Job("2026-12-15T10:00:00+09:00", "quivo", "report")},
         {"09:20:00 read", "09:30:00 B on", "09:40:00 write", "09:41:00 read", "09:50:00 C on", "10:00:00 report"},
         "2026-12-15T09:20:00+09:00"},
        {"a dialog that has not read the port takes the tests since it opened",
         dialogOpened,
         {Job("2026-12-15T08:00:00+09:00", "quivo", "read"), OutputTest("2026-12-15T08:30:00+09:00", "A", "on"),
          OutputTest("2026-12-15T09:10:00+09:00", "B", "on")},
         {"09:10:00 B on"},
         "2026-12-15T09:00:00+09:00"},
    };
    for (const Case& c : cases) {
        // A new JobRecords per case, for port COM3, so records of one case never reach the next.
        JobRecords job("COM3", c.start);
        // Records are taken one by one in the fixture's order, since a later read or write
        // restarts the job.
        for (WorkRecord record : c.records)
            job.Take(std::move(record));
        EXPECT_EQ(Shown(job.records()), c.kept) << c.name;
        // since() is the time the kept records start from, either the beginning record's time or
        // the start's own.
        EXPECT_EQ(job.since(), c.since) << c.name;
    }
}

// At keeps records of the port whose time is at or after the start, compared as instants.
TEST(JobRecords, FromAGivenTimeTheRecordsOfThePortAtOrAfterIt)
{
    // 01:00:00Z is 10:00:00+09:00, so it is kept. A time that cannot be read is dropped, as is
    // COM4's test and the one second before the start.
    const std::vector<WorkRecord> records = {
        OutputTest("2026-12-15T09:59:59+09:00", "A", "on"),  // before
        OutputTest("2026-12-15T01:00:00Z", "A", "off"),      // the same instant as the start
        OutputTest("2026-12-15T10:30:00+09:00", "B", "on", "COM4"),
        Job("2026-12-15T10:31:00+09:00", "quivo-cli", "read"),
        OutputTest("not a time", "B", "on"),
        OutputTest("2026-12-15T10:32:00+09:00", "C", "on"),
    };
    JobRecords job("COM3", {Kind::At, "2026-12-15T10:00:00+09:00"});
    for (WorkRecord record : records)
        job.Take(std::move(record));
    // The read is kept but, under At, it does not restart the job.
    EXPECT_EQ(Shown(job.records()), (std::vector<std::string>{"01:00:00 A off", "10:31:00 read", "10:32:00 C on"}));
}

}  // namespace
}  // namespace quivo::report
