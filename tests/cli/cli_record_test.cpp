// quivo-cli as a process against a simulated unit and the work record: every command that
// came to the unit leaves one record with its exit status, failures too; the log command
// lists, shows and picks the records; a record that cannot be written changes nothing of the
// command; two programs appending at once lose no line.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "operations/work_record.h"
#include "sim/simulated_unit.h"
#include "tests/cli/child_process.h"
#include "tests/cli/cli_test_support.h"
#include "tests/support/state_folder.h"

namespace quivo::cli {
namespace {

using namespace std::chrono_literals;

using test::ChildProcess;
using test::ChildResult;
using test::ChildSetup;
using test::Contains;
using test::StartFile;

class CliRecord : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = test::FreshTestFolder();
        // This process reads the record the children write.
        state_.emplace((folder_ / "state").string());
        ASSERT_TRUE(unit_.Start());
        std::ofstream((folder_ / "start.csv").string(), std::ios::binary) << StartFile();
    }
    void TearDown() override
    {
        state_.reset();
        std::filesystem::remove_all(folder_);
    }

    ChildResult RunCli(std::vector<std::string> arguments, const std::string& port, ChildSetup setup = {})
    {
        arguments.insert(arguments.begin(), QUIVO_CLI_PROGRAM);
        if (!port.empty())
            arguments.insert(arguments.end(), {"--port", port});
        setup.folder = folder_.string();
        ChildProcess child;
        EXPECT_TRUE(child.Start(std::move(arguments), setup));
        return child.Finish();
    }

    ChildResult RunCli(std::vector<std::string> arguments) { return RunCli(std::move(arguments), unit_.DevicePath()); }

    std::vector<operations::WorkRecord> Records()
    {
        const operations::WorkRecords read = operations::ReadWorkRecords();
        EXPECT_EQ(read.outcome.error, 0) << read.outcome.text;
        return read.records;
    }

    std::filesystem::path folder_;
    std::optional<quivo::testing::ScratchStateFolder> state_;
    sim::SimulatedUnit unit_;
};

TEST_F(CliRecord, EveryCommandThatCameToTheUnitLeavesItsRecord)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* operation;  // nullptr: the command leaves no record
        const char* relay;
        const char* state;
        int exit;
        bool missingPort = false;
    };
    const std::vector<Case> cases = {
        {"read", {"read"}, "read", "", "", 0},
        {"export", {"export", "out.csv"}, "read", "", "", 0},
        {"diff", {"diff", "start.csv"}, "read", "", "", 1},
        {"write", {"write", "start.csv"}, "write", "", "", 0},
        {"test a on", {"test", "a", "on", "--yes"}, "test", "A", "on", 0},
        {"test a off", {"test", "a", "off", "--yes"}, "test", "A", "off", 0},
        {"test buzzer on", {"test", "buzzer", "on", "--yes"}, "test", "buzzer", "on", 0},
        {"test buzzer off", {"test", "buzzer", "off", "--yes"}, "test", "buzzer", "off", 0},
        {"clear-max", {"clear-max", "--yes"}, "clear-max", "", "", 0},
        {"delete-history", {"delete-history", "--yes"}, "delete-history", "", "", 0},
        {"pc-exit", {"pc-exit", "--yes"}, "pc-exit", "", "", 0},
        {"check talks to no unit", {"check", "start.csv"}, nullptr, "", "", 0},
        {"a refused file reaches no unit", {"write", "missing.csv"}, nullptr, "", "", 2},
        {"clear-max not confirmed", {"clear-max"}, nullptr, "", "", 2},
        {"read of a port that is not there", {"read"}, "read", "", "", 3, true},
        {"write to a port that is not there", {"write", "start.csv"}, "write", "", "", 3, true},
    };
    unit_.SetParameter("ASI", 60);  // so that diff finds a difference
    const std::string missing = (folder_ / "no-such-port").string();
    for (const Case& c : cases) {
        const std::size_t before = Records().size();
        const std::string port = c.missingPort ? missing : unit_.DevicePath();
        const ChildResult result = RunCli(c.arguments, port);
        EXPECT_EQ(result.exit, c.exit) << c.name << ": " << result.err;
        const std::vector<operations::WorkRecord> records = Records();
        if (c.operation == nullptr) {
            EXPECT_EQ(records.size(), before) << c.name;
            continue;
        }
        ASSERT_EQ(records.size(), before + 1) << c.name;
        const operations::WorkRecord& record = records.back();
        EXPECT_EQ(record.operation, c.operation) << c.name;
        EXPECT_EQ(record.relay, c.relay) << c.name;
        EXPECT_EQ(record.state, c.state) << c.name;
        EXPECT_EQ(record.exitStatus, c.exit) << c.name;
        EXPECT_EQ(record.ok, c.exit == 0 || c.exit == 1) << c.name;
        EXPECT_EQ(record.program, "quivo-cli") << c.name;
        EXPECT_EQ(record.port.name, port) << c.name;
        if (!record.ok) {
            EXPECT_TRUE(Contains(result.err, record.message)) << c.name << ": " << record.message;
        }
    }
}

// A write keeps the values sent, the values its backup read found, and what the read back
// after it found; without the backup and the check, the values before are not known.
TEST_F(CliRecord, AWriteKeepsTheValuesBeforeAndTheCheck)
{
    unit_.SetParameter("ASI", 60);
    ASSERT_EQ(RunCli({"write", "start.csv"}).exit, 0);
    ASSERT_EQ(RunCli({"write", "start.csv", "--no-backup", "--no-verify"}).exit, 0);
    const std::vector<operations::WorkRecord> records = Records();
    ASSERT_EQ(records.size(), 2u);
    const settings::SettingsValues start = settings::kStartValues;
    settings::SettingsValues before = start;
    before[0] = 60;
    EXPECT_EQ(records[0].sent, start);
    EXPECT_EQ(records[0].before, before);
    EXPECT_EQ(records[0].verified, true);
    EXPECT_EQ(records[0].message,
              unit_.DevicePath() + ": 書き込み後に読み返した装置の値は、すべてファイルと一致しました")
        << "the line the command said last";
    EXPECT_EQ(records[1].sent, start);
    EXPECT_FALSE(records[1].before);
    EXPECT_FALSE(records[1].verified);
}

// The check after a write reads the unit's running values, which hold what was sent until the
// unit restarts: only the unit's answer to SAVE tells that it stored them. A SAVE it refused,
// or left unanswered, is a failed write, said so and recorded so.
TEST_F(CliRecord, AWriteWhoseSaveTheUnitDidNotConfirmFails)
{
    struct Case {
        const char* name;
        std::function<void(sim::SimulatedUnit&)> arrange;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"busy", [](sim::SimulatedUnit& u) { u.SetFault("SAVE", sim::Fault::RefuseBusy); }, "運転中または休止中"},
        {"calibrating", [](sim::SimulatedUnit& u) { u.SetFault("SAVE", sim::Fault::RefuseCalibrating); }, "校正中"},
        {"alarm", [](sim::SimulatedUnit& u) { u.SetFault("SAVE", sim::Fault::RefuseAlarm); }, "警報中"},
        // What a unit that cannot write its store answers.
        {"refused", [](sim::SimulatedUnit& u) { u.SetReply("SAVE", "NG\r\n>"); }, "(NG)"},
        {"silent", [](sim::SimulatedUnit& u) { u.SetFault("SAVE", sim::Fault::Silent); }, "応答がありませんでした"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        unit_.ClearFaults();
        unit_.ClearReceived();
        c.arrange(unit_);
        const ChildResult result = RunCli({"write", "start.csv", "--no-backup"});
        EXPECT_EQ(result.exit, 5) << result.err;
        EXPECT_TRUE(Contains(result.err, "設定の保存(SAVE)に失敗しました")) << result.err;
        EXPECT_TRUE(Contains(result.err, c.why)) << result.err;
        EXPECT_TRUE(Contains(result.err, "装置を再起動すると元の設定に戻ります")) << result.err;
        for (const char* untrue : {"書き込みが完了しました", "一致しました"})
            EXPECT_FALSE(Contains(result.err, untrue)) << result.err;
        // PC mode is left all the same: the unit answered, or may be able to.
        EXPECT_TRUE(unit_.WaitForReceived("SAVE\rEXIT\r", 10s)) << unit_.ReceivedText();
        const std::vector<operations::WorkRecord> records = Records();
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records.back().operation, "write");
        EXPECT_FALSE(records.back().ok);
        EXPECT_EQ(records.back().exitStatus, 5);
    }
}

// A reading that never reached standard output is a failed command, and its record says so:
// written after the output, with the status the command ended with.
TEST_F(CliRecord, TheRecordTellsAReadingThatCouldNotBePutOut)
{
    ChildSetup full;
    full.output = ChildSetup::Output::File;
    full.outputFile = "/dev/full";
    EXPECT_EQ(RunCli({"read"}, unit_.DevicePath(), full).exit, 6);
    ChildSetup closed;
    closed.output = ChildSetup::Output::Closed;
    EXPECT_EQ(RunCli({"read", "--json"}, unit_.DevicePath(), closed).exit, 6);
    ASSERT_EQ(RunCli({"read"}).exit, 0);
    const std::vector<operations::WorkRecord> records = Records();
    ASSERT_EQ(records.size(), 3u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(records[i].ok) << i;
        EXPECT_EQ(records[i].exitStatus, 6) << i;
        EXPECT_TRUE(Contains(records[i].message, "標準出力に書き込めません")) << records[i].message;
    }
    EXPECT_TRUE(records[2].ok);
    EXPECT_EQ(records[2].exitStatus, 0);
}

TEST_F(CliRecord, ReadKeepsTheValuesTheMaximumAndTheHistory)
{
    unit_.SetParameter("BZC", 4);
    unit_.SetMaxIntensity(52);
    unit_.SetHistory({{52, 1}, {31, 3}});
    ASSERT_EQ(RunCli({"read", "--quiet"}).exit, 0);
    const std::vector<operations::WorkRecord> records = Records();
    ASSERT_EQ(records.size(), 1u);
    ASSERT_TRUE(records[0].values);
    EXPECT_EQ(records[0].values->back(), 4);
    ASSERT_TRUE(records[0].history);
    EXPECT_EQ(records[0].history->maxIntensity, 52);
    EXPECT_EQ(records[0].history->entries[1].intensity, 31);
    EXPECT_EQ(records[0].history->entries[1].relays, 3);
    EXPECT_EQ(records[0].message, "読み込みが完了しました") << "also under --quiet";
}

// Records of two days and two ports, written as another program would have written them.
TEST_F(CliRecord, LogListsShowsAndPicks)
{
    const auto make = [](const char* time, const char* port, const char* operation, bool ok, const char* message) {
        operations::WorkRecord record;
        record.time = time;
        record.program = "quivo";
        record.version = "1.0";
        record.port.name = port;
        record.operation = operation;
        record.ok = ok;
        record.message = message;
        return operations::RecordLineOf(record);
    };
    std::filesystem::create_directories(folder_ / "state" / "quivo");
    std::ofstream((folder_ / "state" / "quivo" / operations::kUndatedWorkRecordName).string(), std::ios::binary)
        << make("2026-12-14T09:00:00+09:00", "/dev/ttyUSB0", "read", true, "読み込みが完了しました") << "\n"
        << "not a record\n"
        << make("2026-12-15T10:00:00+09:00", "/dev/ttyUSB1", "clear-max", false, "装置が応答しません\n二行目") << "\n"
        << make("2026-12-15T11:00:00+09:00", "/dev/ttyUSB0", "pc-exit", true, "") << "\n";

    const ChildResult all = RunCli({"log"}, "");
    EXPECT_EQ(all.exit, 0) << all.err;
    EXPECT_EQ(all.out,
              "1  2026-12-14T09:00:00+09:00  /dev/ttyUSB0  読み込み  成功\n"
              "2  2026-12-15T10:00:00+09:00  /dev/ttyUSB1  計測最大震度クリア  失敗: 装置が応答しません\n"
              "3  2026-12-15T11:00:00+09:00  /dev/ttyUSB0  PCモード解除  成功\n");

    struct Pick {
        std::vector<std::string> arguments;
        const char* out;
    };
    for (const Pick& pick : std::vector<Pick>{
             {{"log", "--date", "2026-12-15", "--port", "/dev/ttyUSB0"},
              "3  2026-12-15T11:00:00+09:00  /dev/ttyUSB0  PCモード解除  成功\n"},
             {{"log", "--date", "2026-12-14"}, "1  2026-12-14T09:00:00+09:00  /dev/ttyUSB0  読み込み  成功\n"},
             {{"log", "--date", "2026-12-16"}, ""}}) {
        const ChildResult picked = RunCli(pick.arguments, "");
        EXPECT_EQ(picked.exit, 0) << picked.err;
        EXPECT_EQ(picked.out, pick.out) << pick.arguments[2];
    }

    const ChildResult whole = RunCli({"log", "2"}, "");
    EXPECT_EQ(whole.exit, 0) << whole.err;
    EXPECT_TRUE(Contains(whole.out, "操作: 計測最大震度クリア\n結果: 失敗\nメッセージ: 装置が応答しません\n  二行目\n"))
        << whole.out;
    const ChildResult json = RunCli({"log", "2", "--json"}, "");
    EXPECT_EQ(json.exit, 0) << json.err;
    const auto parsed = operations::ParseRecordLine(json.out.substr(0, json.out.find('\n')));
    ASSERT_TRUE(parsed) << json.out;
    EXPECT_EQ(parsed->message, "装置が応答しません\n二行目");

    for (const auto& refused : std::vector<std::vector<std::string>>{
             {"log", "4"}, {"log", "0"}, {"log", "x"}, {"log", "--date", "15.12.2026"}, {"log", "1", "2"}}) {
        const ChildResult result = RunCli(refused, "");
        EXPECT_EQ(result.exit, 2) << refused.back() << ": " << result.err;
        EXPECT_TRUE(result.out.empty()) << refused.back();
    }
}

// Anyone may write to the record file: no text of it reaches the terminal as bytes that could
// set its title or clear it, in the listing or a record shown whole.
TEST_F(CliRecord, LogShowsTheRecordsTextsEscaped)
{
    operations::WorkRecord record;
    record.time = "2026-12-15T10:00:00+09:00\x1B[2J";
    record.program = "quivo";
    record.version = "1.0";
    record.port = {"/dev/ttyUSB0\x1B]0;title\x07", "USB \x1B[H", "0403", "6001",
                   "A1\xC2\x9B"
                   "0m"};
    record.operation = "test";
    record.relay = "A\x1B[2J";
    record.state = "on";
    record.ok = false;
    record.message = "装置が応答しません\x1B]0;title\x07\n二行目\x1B[2J";
    std::filesystem::create_directories(folder_ / "state" / "quivo");
    std::ofstream((folder_ / "state" / "quivo" / operations::kUndatedWorkRecordName).string(), std::ios::binary)
        << operations::RecordLineOf(record) << "\n";

    const ChildResult listed = RunCli({"log"}, "");
    EXPECT_EQ(listed.exit, 0) << listed.err;
    EXPECT_EQ(listed.out,
              "1  2026-12-15T10:00:00+09:00\\x1B[2J  /dev/ttyUSB0\\x1B]0;title\\x07  A\\x1B[2J試験 ON  "
              "失敗: 装置が応答しません\\x1B]0;title\\x07\n");
    const ChildResult whole = RunCli({"log", "1"}, "");
    EXPECT_EQ(whole.exit, 0) << whole.err;
    for (const char* line :
         {"ポート: /dev/ttyUSB0\\x1B]0;title\\x07 (USB \\x1B[H, 0403:6001, シリアル番号 A1\\xC2\\x9B0m)\n",
          "操作: A\\x1B[2J試験 ON\n", "メッセージ: 装置が応答しません\\x1B]0;title\\x07\n  二行目\\x1B[2J\n"})
        EXPECT_TRUE(Contains(whole.out, line)) << whole.out;
    const ChildResult json = RunCli({"log", "--json"}, "");
    EXPECT_EQ(json.exit, 0) << json.err;
    const std::optional<operations::WorkRecord> parsed =
        operations::ParseRecordLine(json.out.substr(0, json.out.find('\n')));
    ASSERT_TRUE(parsed) << json.out;
    EXPECT_EQ(parsed->port.serialNumber, record.port.serialNumber) << "JSON escapes, and the text stays as it was";
    for (const ChildResult& result : {listed, whole, json}) {
        EXPECT_FALSE(Contains(result.out, "\x1B")) << result.out;
        EXPECT_FALSE(Contains(result.out, "\xC2\x9B")) << result.out;
    }
}

// A record of an earlier version, one file past the 64 MiB that once made every log fail:
// listed to its last record, in memory that does not grow with it.
TEST_F(CliRecord, LogListsARecordOfAnySizeInBoundedMemory)
{
    operations::WorkRecord record;
    record.time = "2026-12-15T10:00:00+09:00";
    record.port.name = "/dev/ttyUSB0";
    record.operation = "read";
    record.ok = true;
    record.message = std::string(4000, 'x');
    const std::string filler = operations::RecordLineOf(record) + "\n";
    std::filesystem::create_directories(folder_ / "state" / "quivo");
    std::ofstream file((folder_ / "state" / "quivo" / operations::kUndatedWorkRecordName).string(), std::ios::binary);
    const std::size_t fillers = (std::size_t{80} << 20) / filler.size();
    for (std::size_t i = 0; i < fillers; ++i)
        file << filler;
    record.port.name = "/dev/ttyUSB1";
    record.message = "the last";
    file << operations::RecordLineOf(record) << "\n";
    file.close();

    const ChildResult result = RunCli({"log", "--port", "/dev/ttyUSB1"}, "");
    EXPECT_EQ(result.exit, 0) << result.err;
    EXPECT_EQ(result.out, std::to_string(fillers + 1) + "  2026-12-15T10:00:00+09:00  /dev/ttyUSB1  読み込み  成功\n");
    rusage children{};
    ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &children), 0);
    EXPECT_LT(children.ru_maxrss, 40 * 1024) << "KiB at the most of one child";
}

// A report without the job's tests says so on standard error and by its status, and still
// writes the page, which says it too.
TEST_F(CliRecord, AReportThatCouldNotReadTheRecordTellsIt)
{
    std::filesystem::create_directories(folder_ / "state" / "quivo" / operations::kUndatedWorkRecordName);
    const ChildResult result = RunCli({"report", "-o", "report.html"});
    EXPECT_EQ(result.exit, 6) << result.err;
    EXPECT_TRUE(Contains(result.err, "work-record.jsonl を読み込めませんでした: ")) << result.err;
    EXPECT_TRUE(Contains(result.err, "report.html の設定報告書には動作試験を載せていません")) << result.err;
    EXPECT_TRUE(Contains(test::FileText(folder_ / "report.html"), "を読み込めませんでした"));
}

// An output named as a file of the record, under any name, would put a page or a picture in
// the place of the user's record: refused before the unit is read.
TEST_F(CliRecord, AnOutputOverTheWorkRecordIsRefused)
{
    ASSERT_EQ(RunCli({"pc-exit", "--yes"}).exit, 0);
    const operations::WorkRecordFiles files = operations::ListWorkRecordFiles();
    ASSERT_EQ(files.names.size(), 1u);
    const std::filesystem::path record = folder_ / "state" / "quivo" / files.names[0];
    std::filesystem::create_symlink(record, folder_ / "link.jsonl");
    const std::string before = test::FileText(record);
    const std::size_t commands = unit_.ReceivedCommands().size();
    const std::string link = (folder_ / "link.jsonl").string();
    for (const auto& arguments : std::vector<std::vector<std::string>>{{"export", record.string()},
                                                                       {"read", "-o", link},
                                                                       {"report", "-o", record.string()},
                                                                       {"preview", "start.csv", "-o", link}}) {
        SCOPED_TRACE(arguments[0]);
        const ChildResult result = RunCli(arguments);
        EXPECT_EQ(result.exit, 2) << result.err;
        EXPECT_TRUE(Contains(result.err, "は作業記録のファイル " + record.string() +
                                             " と同じファイルです。別のファイルを指定してください"))
            << result.err;
        EXPECT_EQ(unit_.ReceivedCommands().size(), commands) << "nothing reached the unit";
    }
    EXPECT_EQ(test::FileText(record), before);
}

// The state folder's place is taken by a file: the command does its work, exits as it would
// have, and says once that its record could not be written.
TEST_F(CliRecord, ARecordThatCannotBeWrittenChangesNothingOfTheCommand)
{
    std::ofstream((folder_ / "taken").string()) << "a file, not a folder";
    state_.reset();
    state_.emplace((folder_ / "taken").string());
    const ChildResult result = RunCli({"test", "a", "on", "--yes"});
    EXPECT_EQ(result.exit, 0) << result.err;
    EXPECT_TRUE(unit_.WaitForReceived("ARL W 1\r", std::chrono::seconds(2)));
    std::size_t told = 0;
    for (std::size_t at = result.err.find("作業記録"); at != std::string::npos;
         at = result.err.find("作業記録", at + 1))
        ++told;
    EXPECT_EQ(told, 1u) << result.err;
    EXPECT_TRUE(Contains(result.err, "に書き込めませんでした: ")) << result.err;
}

// Two programs that append at once, each its own unit, many times: every line whole and none lost.
TEST_F(CliRecord, TwoProgramsAppendingAtOnceLoseNoLine)
{
    sim::SimulatedUnit second;
    ASSERT_TRUE(second.Start());
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        ChildProcess one;
        ChildProcess two;
        ChildSetup setup;
        setup.folder = folder_.string();
        ASSERT_TRUE(one.Start({QUIVO_CLI_PROGRAM, "pc-exit", "--yes", "--port", unit_.DevicePath()}, setup));
        ASSERT_TRUE(two.Start({QUIVO_CLI_PROGRAM, "pc-exit", "--yes", "--port", second.DevicePath()}, setup));
        EXPECT_EQ(one.Finish().exit, 0);
        EXPECT_EQ(two.Finish().exit, 0);
    }
    const operations::WorkRecords read = operations::ReadWorkRecords();
    ASSERT_EQ(read.outcome.error, 0) << read.outcome.text;
    std::size_t lines = 0;
    for (const std::string& name : platform::ListRecordFiles().names)
        platform::ReadRecordLines(name, [&](std::string_view) { ++lines; });
    EXPECT_EQ(lines, 2u * kRounds);
    ASSERT_EQ(read.records.size(), 2u * kRounds) << "every line is a whole record";
    std::size_t first = 0;
    for (const operations::WorkRecord& record : read.records)
        first += record.port.name == unit_.DevicePath() ? 1 : 0;
    EXPECT_EQ(first, static_cast<std::size_t>(kRounds));
}

}  // namespace
}  // namespace quivo::cli
