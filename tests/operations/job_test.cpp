// The commissioning job: its file in the state folder (one open at a time, ended by its id,
// an unreadable one ended too), its start and end in the work record, every record made while
// it is open stamped with it, and its checklist as a table of record sequences.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "operations/job_checklist.h"
#include "operations/job_file.h"
#include "operations/record_time.h"
#include "operations/work_record.h"
#include "operations/work_recorder.h"
#include "platform/process/state_file.h"
#include "tests/support/state_folder_test.h"

namespace quivo::operations {
namespace {

namespace fs = std::filesystem;

const JobDetails kDetails{"本社ビル",     "東京都千代田区1-1", "地下1階 防災センター",
                          "TX-2026-0042", "株式会社オーナー",  "施工株式会社",
                          "山田 太郎",    "二行の\n備考"};

// A record of `operation` that went through or not, with what `fill` adds.
WorkRecord Made(const char* operation, bool ok = true, const std::function<void(WorkRecord&)>& fill = {})
{
    WorkRecord record;
    record.operation = operation;
    record.ok = ok;
    if (fill)
        fill(record);
    return record;
}

JobDetails UnitOnly(const char* serial)
{
    JobDetails details;
    details.serial = serial;
    return details;
}

class JobFileTest : public quivo::testing::StateFolderTest {
protected:
    static fs::path JobFile()
    {
        const std::string folder = platform::ListRecordFiles().outcome.path;
        return fs::path(std::u8string(folder.begin(), folder.end())) / kOpenJobFileName;
    }

    static std::vector<WorkRecord> Records()
    {
        const WorkRecords read = ReadWorkRecords();
        EXPECT_EQ(read.outcome.error, 0) << read.outcome.text;
        return read.records;
    }
};

// Started: an id of date, time and random digits, the file in the state folder, the start in
// the record with every detail; ended: the file gone and the end in the record, naming the
// steps not done.
TEST_F(JobFileTest, AJobStartsAndEndsInItsFileAndInTheRecord)
{
    EXPECT_EQ(ReadOpenJob().state, JobFileState::None);
    const JobStarted started = StartJob(kDetails, "quivo-cli");
    ASSERT_EQ(started.result, JobStartResult::Started) << started.message;
    EXPECT_TRUE(std::regex_match(started.job.id, std::regex(R"(\d{8}-\d{6}-\d{8})"))) << started.job.id;
    EXPECT_EQ(started.job.details, kDetails);
    EXPECT_NE(started.message.find(started.job.id), std::string::npos) << started.message;
    EXPECT_TRUE(fs::is_regular_file(JobFile()));

    const OpenJob open = ReadOpenJob();
    ASSERT_EQ(open.state, JobFileState::Open);
    EXPECT_EQ(open.job, started.job);

    std::vector<WorkRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].operation, kJobStartOperation);
    EXPECT_EQ(records[0].program, "quivo-cli");
    EXPECT_EQ(records[0].job, started.job.id);
    EXPECT_EQ(records[0].unit, "TX-2026-0042");
    EXPECT_EQ(records[0].time, started.job.started);
    EXPECT_EQ(records[0].details, kDetails);

    const JobEnded ended = EndJob(started.job.id, "quivo-cli");
    ASSERT_EQ(ended.result, JobEndResult::Ended) << ended.message;
    EXPECT_EQ(ended.job, started.job);
    EXPECT_EQ(ended.missing.size(), kJobStepCount) << "nothing was done";
    EXPECT_EQ(ended.record.error, 0) << ended.record.text;
    EXPECT_NE(ended.message.find("次の手順が済んでいません: 読み込み、設定のバックアップ、"), std::string::npos)
        << ended.message;
    EXPECT_FALSE(fs::exists(JobFile()));
    EXPECT_EQ(ReadOpenJob().state, JobFileState::None);

    records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].operation, kJobEndOperation);
    EXPECT_EQ(records[1].job, started.job.id);
    EXPECT_EQ(records[1].unit, "TX-2026-0042");
    EXPECT_EQ(records[1].message, ended.message);
    EXPECT_TRUE(records[1].ok);
}

// One job at a time: a second start is refused naming the open one, and changes nothing; an
// end for another id leaves the open job open; the next start after the end is a new job.
TEST_F(JobFileTest, ASecondJobIsRefusedWhileOneIsOpen)
{
    const JobStarted first = StartJob(kDetails, "quivo");
    ASSERT_EQ(first.result, JobStartResult::Started) << first.message;
    const JobStarted second = StartJob(UnitOnly("TX-9"), "quivo-cli");
    EXPECT_EQ(second.result, JobStartResult::AlreadyOpen);
    EXPECT_EQ(second.job, first.job);
    EXPECT_NE(second.message.find(first.job.id), std::string::npos) << second.message;
    EXPECT_NE(second.message.find("本社ビル"), std::string::npos) << second.message;
    EXPECT_EQ(ReadOpenJob().job, first.job);
    EXPECT_EQ(Records().size(), 1u);

    const JobEnded wrong = EndJob("20000101-000000-00000000", "quivo-cli");
    EXPECT_EQ(wrong.result, JobEndResult::NotOpen);
    EXPECT_NE(wrong.message.find(first.job.id), std::string::npos) << wrong.message;
    EXPECT_EQ(ReadOpenJob().state, JobFileState::Open);

    ASSERT_EQ(EndJob(first.job.id, "quivo-cli").result, JobEndResult::Ended);
    const JobEnded again = EndJob(first.job.id, "quivo-cli");
    EXPECT_EQ(again.result, JobEndResult::NotOpen);
    EXPECT_EQ(again.message, "開いている作業はありません。");
    const JobStarted third = StartJob(UnitOnly("TX-9"), "quivo-cli");
    ASSERT_EQ(third.result, JobStartResult::Started) << third.message;
    EXPECT_NE(third.job.id, first.job.id);
}

// Every record made while the job is open carries its id and unit; before and after, none.
TEST_F(JobFileTest, RecordsMadeWhileAJobIsOpenCarryIt)
{
    const auto record = [] { return CompletedRecord(Made("read"), true, "", "/dev/null", "quivo"); };
    EXPECT_EQ(record().job, "");
    const JobStarted started = StartJob(kDetails, "quivo");
    ASSERT_EQ(started.result, JobStartResult::Started) << started.message;
    const WorkRecord during = record();
    EXPECT_EQ(during.job, started.job.id);
    EXPECT_EQ(during.unit, "TX-2026-0042");
    EndJob(started.job.id, "quivo");
    EXPECT_EQ(record().job, "");
    EXPECT_EQ(record().unit, "");
}

// A file that holds no job (written by hand, or by a later version in a form this one cannot
// read) keeps a new job from starting and is ended as such; nothing of it is taken for a job.
TEST_F(JobFileTest, AFileThatHoldsNoJobIsNamedAndCanBeEnded)
{
    ASSERT_EQ(StartJob(kDetails, "quivo").result, JobStartResult::Started);
    std::ofstream(JobFile(), std::ios::binary | std::ios::trunc) << "{\"id\": \"not ours\"}\n";
    const OpenJob open = ReadOpenJob();
    EXPECT_EQ(open.state, JobFileState::Unreadable);
    EXPECT_EQ(open.file.error, 0);
    const JobStarted refused = StartJob(kDetails, "quivo");
    EXPECT_EQ(refused.result, JobStartResult::AlreadyOpen);
    EXPECT_NE(refused.message.find(open.file.path), std::string::npos) << refused.message;
    EXPECT_EQ(CompletedRecord(Made("read"), true, "", "", "quivo").job, "");

    EXPECT_EQ(EndJob("some id", "quivo").result, JobEndResult::NotOpen);
    const JobEnded ended = EndJob("", "quivo");
    EXPECT_EQ(ended.result, JobEndResult::Ended) << ended.message;
    EXPECT_FALSE(fs::exists(JobFile()));
    EXPECT_EQ(Records().size(), 1u) << "no end record for a job that was none";
}

// A start whose record cannot be written leaves no job open: its details would be nowhere.
TEST_F(JobFileTest, AStartThatCannotBeRecordedLeavesNoJob)
{
    const std::string month = LocalTimeText(std::chrono::system_clock::now()).substr(0, 7);
    fs::create_directories(JobFile().parent_path() / WorkRecordFileName(month, 1));
    const JobStarted started = StartJob(kDetails, "quivo");
    EXPECT_EQ(started.result, JobStartResult::Failed);
    EXPECT_NE(started.message.find("作業記録"), std::string::npos) << started.message;
    EXPECT_EQ(ReadOpenJob().state, JobFileState::None);
}

// A state folder whose place a file has taken: the job does not start.
TEST_F(JobFileTest, AStateFolderThatCannotBeUsedStartsNoJob)
{
    fs::create_directories(JobFile().parent_path().parent_path());
    std::ofstream(JobFile().parent_path(), std::ios::binary) << "a file, not a folder";
    const JobStarted started = StartJob(kDetails, "quivo");
    EXPECT_EQ(started.result, JobStartResult::Failed);
    EXPECT_NE(started.message.find("作業ファイル"), std::string::npos) << started.message;
    EXPECT_NE(started.message.find("作業は開始していません"), std::string::npos) << started.message;
    EXPECT_EQ(ReadOpenJob().state, JobFileState::Unreadable);
    EXPECT_EQ(CompletedRecord(Made("read"), true, "", "", "quivo").job, "");
}

// The job's records, from the whole record: another job's and those outside any are left out.
TEST_F(JobFileTest, AJobsRecordsAreItsOwn)
{
    const auto append = [](const std::string& job, const char* operation) {
        WorkRecord record = Made(operation);
        record.time = "2026-12-17T14:03:12+09:00";
        record.job = job;
        // A record of another job that names this job's id in its message is still not this job's.
        record.message = "20261217-140312-11111111";
        ASSERT_EQ(AppendWorkRecord(record).error, 0);
    };
    append("20261217-140312-11111111", "read");
    append("20261217-140312-22222222", "read");
    append("", "read");
    append("20261217-140312-11111111", "write");
    std::vector<std::string> operations;
    const platform::RecordOutcome read = ForEachJobRecord(
        "20261217-140312-11111111", [&](WorkRecord&& record) { operations.push_back(record.operation); });
    EXPECT_EQ(read.error, 0) << read.text;
    EXPECT_EQ(operations, (std::vector<std::string>{"read", "write"}));
}

// The checklist as a table of record sequences: each row the records a job made, in order, and
// the steps they leave not done.
TEST(JobChecklist, TicksTheStepsTheRecordsShow)
{
    settings::SettingsValues readValues{};
    readValues[0] = 50;
    settings::SettingsValues otherValues = readValues;
    otherValues[0] = 45;

    const auto read = [&](bool ok, const char* file = "") {
        return Made("read", ok, [&](WorkRecord& r) {
            r.values = readValues;
            r.file = file;
        });
    };
    const auto write = [](bool ok, std::optional<bool> verified, const char* file = "") {
        return Made("write", ok, [&](WorkRecord& r) {
            r.verified = verified;
            r.file = file;
        });
    };
    const auto exported = [](const settings::SettingsValues& values) {
        return Made("export", true, [&](WorkRecord& r) {
            r.file = "設定.csv";
            r.exported = values;
        });
    };
    const auto test = [](const char* relay, const char* state, bool ok = true) {
        return Made("test", ok, [&](WorkRecord& r) {
            r.relay = relay;
            r.state = state;
        });
    };
    const WorkRecord report = Made("report");
    using enum JobStep;
    const std::vector<JobStep> outputs = {AOn, AOff, BOn, BOff, COn, COff, BuzzerOn, BuzzerOff};
    const auto and_ = [](std::vector<JobStep> steps, const std::vector<JobStep>& more) {
        steps.insert(steps.end(), more.begin(), more.end());
        return steps;
    };

    struct Case {
        const char* name;
        std::vector<WorkRecord> records;
        std::vector<JobStep> missing;
    };
    const std::vector<Case> cases = {
        {"nothing done", {}, and_({Read, Backup, Write, Check}, and_(outputs, {Report}))},
        {"a whole job",
         {read(true), write(true, true, "quivo-backup-20261217-140312.csv"), test("A", "on"), test("A", "off"),
          test("B", "on"), test("B", "off"), test("C", "on"), test("C", "off"), test("buzzer", "on"),
          test("buzzer", "off"), report},
         {}},
        {"a failed read is no read", {read(false)}, and_({Read, Backup, Write, Check}, and_(outputs, {Report}))},
        {"a write without its check (--no-verify), after a read kept in a file",
         {read(true, "before.csv"), write(true, std::nullopt)},
         and_({Check}, and_(outputs, {Report}))},
        {"a write that failed after one that went through undoes both",
         {read(true), write(true, true, "b1.csv"), write(false, std::nullopt, "b2.csv")},
         and_({Write, Check}, and_(outputs, {Report}))},
        {"a write the unit did not keep",
         {read(true), write(false, false, "b.csv")},
         and_({Write, Check}, and_(outputs, {Report}))},
        {"an export of the values read is their backup",
         {read(true), exported(readValues)},
         and_({Write, Check}, and_(outputs, {Report}))},
        {"an export of other values is none",
         {read(true), exported(otherValues)},
         and_({Backup, Write, Check}, and_(outputs, {Report}))},
        {"an export before any read is none",
         {exported(readValues), read(true)},
         and_({Backup, Write, Check}, and_(outputs, {Report}))},
        {"ON without OFF",
         {test("A", "on")},
         {Read, Backup, Write, Check, AOff, BOn, BOff, COn, COff, BuzzerOn, BuzzerOff, Report}},
        {"OFF without ON confirms nothing",
         {test("A", "off")},
         {Read, Backup, Write, Check, AOn, AOff, BOn, BOff, COn, COff, BuzzerOn, BuzzerOff, Report}},
        {"an OFF that failed confirms nothing",
         {test("B", "on"), test("B", "off", false)},
         {Read, Backup, Write, Check, AOn, AOff, BOff, COn, COff, BuzzerOn, BuzzerOff, Report}},
        {"switched on again after its OFF: on now",
         {test("C", "on"), test("C", "off"), test("C", "on")},
         {Read, Backup, Write, Check, AOn, AOff, BOn, BOff, COff, BuzzerOn, BuzzerOff, Report}},
        {"an ON that failed may have switched it on",
         {test("C", "on"), test("C", "off"), test("C", "on", false)},
         {Read, Backup, Write, Check, AOn, AOff, BOn, BOff, COff, BuzzerOn, BuzzerOff, Report}},
        {"the dialog's end switches several off at once",
         {test("A", "on"), test("buzzer", "on"), test("A,buzzer", "off")},
         {Read, Backup, Write, Check, BOn, BOff, COn, COff, Report}},
        {"a report that failed is none",
         {Made("report", false)},
         and_({Read, Backup, Write, Check}, and_(outputs, {Report}))},
        {"the job's own start and end and records of no step change nothing",
         {Made("job-start"), Made("clear-max"), Made("a later version's")},
         and_({Read, Backup, Write, Check}, and_(outputs, {Report}))},
    };
    for (const Case& c : cases) {
        JobChecklist checklist;
        for (std::size_t i = 0; i < c.records.size(); ++i) {
            WorkRecord record = c.records[i];
            record.time = "2026-12-17T14:" + std::to_string(10 + i) + ":00+09:00";
            checklist.Take(record);
        }
        EXPECT_EQ(checklist.Missing(), c.missing) << c.name;
        for (const StepState& step : checklist.steps())
            EXPECT_EQ(step.time.empty(), !step.done) << c.name << ": " << StepName(step.step);
    }
}

// When a step was done: the record that did it; an OFF's is that of the OFF after the last ON.
TEST(JobChecklist, EachStepTellsWhenItWasDone)
{
    JobChecklist checklist;
    const auto take = [&](WorkRecord record, const char* time) {
        record.time = time;
        checklist.Take(record);
    };
    const auto test = [](const char* state) {
        return Made("test", true, [&](WorkRecord& r) {
            r.relay = "A";
            r.state = state;
        });
    };
    take(Made("read"), "2026-12-17T14:00:00+09:00");
    take(test("on"), "2026-12-17T14:05:00+09:00");
    take(test("off"), "2026-12-17T14:06:00+09:00");
    take(test("on"), "2026-12-17T14:07:00+09:00");
    take(test("off"), "2026-12-17T14:08:00+09:00");
    const auto at = [&](JobStep step) { return checklist.steps()[static_cast<std::size_t>(step)]; };
    EXPECT_EQ(at(JobStep::Read).time, "2026-12-17T14:00:00+09:00");
    EXPECT_EQ(at(JobStep::AOn).time, "2026-12-17T14:07:00+09:00");
    EXPECT_EQ(at(JobStep::AOff).time, "2026-12-17T14:08:00+09:00");
    EXPECT_EQ(at(JobStep::Write).time, "");
}

TEST(JobChecklist, MissingStepsAreNamedForAMessage)
{
    EXPECT_EQ(MissingStepsText({}), "");
    EXPECT_EQ(MissingStepsText({JobStep::Check, JobStep::BuzzerOff, JobStep::Report}),
              "次の手順が済んでいません: 書き込み後の確認、ブザー OFF、報告書");
    for (std::size_t i = 0; i < kJobStepCount; ++i)
        EXPECT_FALSE(StepName(static_cast<JobStep>(i)).empty()) << i;
}

}  // namespace
}  // namespace quivo::operations
