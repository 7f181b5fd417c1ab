// The work record's lines: every field there and back, texts that JSON must escape or
// replace, lines that are no record, the files a month and their parts, and the local time
// with its offset.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>

#include "operations/record_filter.h"
#include "operations/record_time.h"
#include "operations/record_words.h"
#include "operations/work_record.h"
#include "platform/process/program_environment.h"
#include "settings/parameter_meaning.h"
#include "tests/support/state_folder_test.h"

namespace quivo::operations {
namespace {

// Gives each parameter a different value, counting up from `from`, so a key swapped or shifted in
// a round trip shows at once. A negative start also puts negative numbers into the line.
settings::SettingsValues CountingValues(std::int32_t from)
{
    settings::SettingsValues values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = from + static_cast<std::int32_t>(i);
    return values;
}

// A successful record of `operation` with every always-present field set, all five port fields and
// a non-ASCII message; each test changes only what it examines.
WorkRecord Base(const char* operation)
{
    WorkRecord record;
    record.time = "2026-12-15T19:44:29+09:00";
    record.program = "quivo-cli";
    record.version = "1.4.0";
    record.port = {"/dev/ttyUSB0", "FTDI FT232R USB UART", "0403", "6001", "A12345"};
    record.operation = operation;
    record.ok = true;
    record.message = "完了しました";
    return record;
}

// Compares field by field rather than with one equality, so a failure names the field and the case
// passed in as context. History entries are compared only after both records are known to have a
// history.
void ExpectSame(const WorkRecord& a, const WorkRecord& b, const std::string& context)
{
    EXPECT_EQ(a.time, b.time) << context;
    EXPECT_EQ(a.program, b.program) << context;
    EXPECT_EQ(a.version, b.version) << context;
    EXPECT_EQ(a.port.name, b.port.name) << context;
    EXPECT_EQ(a.port.description, b.port.description) << context;
    EXPECT_EQ(a.port.vendorId, b.port.vendorId) << context;
    EXPECT_EQ(a.port.productId, b.port.productId) << context;
    EXPECT_EQ(a.port.serialNumber, b.port.serialNumber) << context;
    EXPECT_EQ(a.operation, b.operation) << context;
    EXPECT_EQ(a.ok, b.ok) << context;
    EXPECT_EQ(a.message, b.message) << context;
    EXPECT_EQ(a.exitStatus, b.exitStatus) << context;
    EXPECT_EQ(a.values, b.values) << context;
    // A failed ASSERT here leaves only this helper; the caller's loop goes on with its next case.
    ASSERT_EQ(a.history.has_value(), b.history.has_value()) << context;
    if (a.history) {
        EXPECT_EQ(a.history->maxIntensity, b.history->maxIntensity) << context;
        for (std::size_t i = 0; i < a.history->entries.size(); ++i) {
            EXPECT_EQ(a.history->entries[i].intensity, b.history->entries[i].intensity) << context << " " << i;
            EXPECT_EQ(a.history->entries[i].relays, b.history->entries[i].relays) << context << " " << i;
        }
    }
    EXPECT_EQ(a.sent, b.sent) << context;
    EXPECT_EQ(a.before, b.before) << context;
    EXPECT_EQ(a.verified, b.verified) << context;
    EXPECT_EQ(a.relay, b.relay) << context;
    EXPECT_EQ(a.state, b.state) << context;
    EXPECT_EQ(a.job, b.job) << context;
    EXPECT_EQ(a.unit, b.unit) << context;
    EXPECT_EQ(a.file, b.file) << context;
    EXPECT_EQ(a.exported, b.exported) << context;
    EXPECT_EQ(a.details, b.details) << context;
}

// Each record sets a different group of optional fields. Each must come back from RecordLineOf
// through ParseRecordLine equal in every field, and its line must hold no newline even where a
// message or detail does.
TEST(WorkRecordLine, EveryKindOfRecordComesBackAsItWent)
{
    WorkRecord read = Base("read");
    read.exitStatus = 7;
    read.values = CountingValues(10);
    // An entry above the maximum and one with no relays are kept as given.
    read.history = protocol::HistoryReport{52, {{{52, 1}, {31, 7}, {80, 0}}}};

    WorkRecord writeKnown = Base("write");
    writeKnown.sent = CountingValues(20);
    writeKnown.before = CountingValues(-3);
    // Here before is known and verified is false. writeUnknown below leaves before unset, which
    // the line gives as null, and the round trip must keep that.
    writeKnown.verified = false;

    WorkRecord writeUnknown = Base("write");
    writeUnknown.program = "quivo";
    writeUnknown.sent = CountingValues(0);
    writeUnknown.ok = false;

    WorkRecord test = Base("test");
    test.relay = "buzzer";
    test.state = "off";
    // A port known by name alone; its empty description and ids must come back empty.
    test.port = {"COM3", "", "", "", ""};

    WorkRecord failed = Base("clear-max");
    failed.ok = false;
    failed.exitStatus = 3;
    // A message of two lines must keep its newline through the escaping.
    failed.message = "ポートを開けません\n「PCモード解除」をクリックしてください。";

    WorkRecord inAJob = Base("write");
    inAJob.job = "20261217-140312-04718263";
    inAJob.unit = "TX-2026-0042";
    inAJob.sent = CountingValues(5);
    // Here file holds a backup's name. The export below puts a Windows path there, whose
    // backslashes the line must escape.
    inAJob.file = "quivo-backup-20261217-140312.csv";

    WorkRecord exported = Base("export");
    exported.file = "C:\\Users\\山田\\設定.csv";
    exported.exported = CountingValues(30);

    WorkRecord start = Base("job-start");
    start.job = "20261217-140312-04718263";
    // Eight texts, the last of two lines; unit repeats the serial of the details.
    start.details =
        JobDetails{"本社ビル", "東京都", "地下1階", "TX-2026-0042", "所有者", "施工会社", "担当", "備考\n二行目"};
    start.unit = start.details->serial;

    for (const auto& [name, record] :
         std::vector<std::pair<const char*, WorkRecord>>{{"read", read},
                                                         {"write with the values before", writeKnown},
                                                         {"write with the values before unknown", writeUnknown},
                                                         {"test", test},
                                                         {"failure with a message of two lines", failed},
                                                         {"write in a job, with its backup", inAJob},
                                                         {"export", exported},
                                                         {"a job's start with its details", start}}) {
        const std::string line = RecordLineOf(record);
        EXPECT_EQ(line.find('\n'), std::string::npos) << name;
        const std::optional<WorkRecord> back = ParseRecordLine(line);
        ASSERT_TRUE(back) << name << ": " << line;
        ExpectSame(*back, record, name);
    }
}

// Scripts read these lines, so names and order are checked. Time, program and version come first,
// then the port object with vendor, product and serial as its keys. Next come operation, ok,
// message and exit, and verified comes last.
TEST(WorkRecordLine, FieldsForScriptsAreNamedAndOrdered)
{
    WorkRecord write = Base("write");
    write.exitStatus = 0;
    write.sent = CountingValues(1);
    write.verified = true;
    const std::string line = RecordLineOf(write);
    // rfind with position 0 finds the text only at the very start of the line.
    EXPECT_EQ(line.rfind(R"({"time":"2026-12-15T19:44:29+09:00","program":"quivo-cli","version":"1.4.0",)", 0), 0u)
        << line;
    EXPECT_NE(line.find(R"("port":{"name":"/dev/ttyUSB0","description":"FTDI FT232R USB UART","vendor":"0403",)"
                        R"("product":"6001","serial":"A12345"})"),
              std::string::npos)
        << line;
    EXPECT_NE(line.find(R"("operation":"write","ok":true,"message":"完了しました","exit":0,)"), std::string::npos)
        << line;
    // The keys in the parameter order, not sorted, and null for values not known.
    EXPECT_NE(line.find(R"("sent":{"ASI":1,"BSI":2,"CSI":3,"DSI":4,"ESI":5,"AJT":6,)"), std::string::npos) << line;
    // An unset before is written as null, while values and relay, also unset, are left out of the
    // line altogether.
    EXPECT_NE(line.find(R"("before":null,"verified":true})"), std::string::npos) << line;
    EXPECT_EQ(line.find("\"values\""), std::string::npos) << line;
    EXPECT_EQ(line.find("\"relay\""), std::string::npos) << line;
}

// The job's fields stand after the port, and only in a job: a record outside one is written as
// earlier versions wrote it, and their records, which have none, read as outside any job.
TEST(WorkRecordLine, TheJobIsNamedOnlyInAJob)
{
    const std::string outside = RecordLineOf(Base("read"));
    EXPECT_EQ(outside.find("\"job\""), std::string::npos) << outside;
    EXPECT_EQ(outside.find("\"unit\""), std::string::npos) << outside;
    WorkRecord inAJob = Base("read");
    inAJob.job = "20261217-140312-04718263";
    inAJob.unit = "TX-1";
    const std::string line = RecordLineOf(inAJob);
    // job and unit stand between the port object and operation.
    EXPECT_NE(line.find(R"("serial":"A12345"},"job":"20261217-140312-04718263","unit":"TX-1","operation":"read",)"),
              std::string::npos)
        << line;

    // A complete line without job, unit, file or details, with all 17 parameters in sent. Those
    // four fields come back empty or absent, and verified still reads.
    const std::optional<WorkRecord> earlier = ParseRecordLine(
        R"({"time":"2026-11-02T09:00:00+09:00","program":"quivo","version":"1.3.0","port":{"name":"COM3"},)"
        R"("operation":"write","ok":true,"message":"","sent":{"ASI":1,"BSI":2,"CSI":3,"DSI":4,"ESI":5,"AJT":6,)"
        R"("BJT":7,"CJT":8,"ART":9,"BRT":10,"CRT":11,"BZT":12,"APR":13,"BPR":14,"CPR":15,"DPR":16,"BZC":17},)"
        R"("before":null,"verified":true})");
    ASSERT_TRUE(earlier);
    EXPECT_EQ(earlier->job, "");
    EXPECT_EQ(earlier->unit, "");
    EXPECT_EQ(earlier->file, "");
    EXPECT_FALSE(earlier->details);
    EXPECT_EQ(earlier->verified, true);

    // A known key with the wrong JSON type rejects the whole line rather than dropping the field.
    for (const char* wrong : {R"("job":5)", R"("details":"本社ビル")", R"("details":{"site":1})", R"("exported":[])"}) {
        std::string bad = outside;
        // The last character is the object's closing brace, so each wrong field joins as the
        // object's last member.
        bad.insert(bad.size() - 1, std::string(",") + wrong);
        EXPECT_FALSE(ParseRecordLine(bad)) << wrong;
    }
}

// Quotes, backslash, newline, carriage return, tab and byte 0x01 are escaped and come back
// exactly. Bytes that are not UTF-8 cannot stand in JSON text, so they are replaced and do not
// come back as they went.
TEST(WorkRecordLine, TextsAreEscapedAndBytesThatAreNoUtf8Replaced)
{
    WorkRecord record = Base("read");
    record.message = "say \"no\"\\ here\nand\r\tthere \x01";
    record.port.description = std::string("bad \xff\xfe bytes \xe3\x81");
    const std::string line = RecordLineOf(record);
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_EQ(line.find('\r'), std::string::npos) << line;
    const std::optional<WorkRecord> back = ParseRecordLine(line);
    ASSERT_TRUE(back) << line;
    EXPECT_EQ(back->message, record.message);
    // The lone \xff and \xfe each become one three-byte sequence, and \xe3\x81, a three-byte
    // sequence cut short by the end of the text, becomes one.
    EXPECT_EQ(back->port.description, "bad \xEF\xBF\xBD\xEF\xBF\xBD bytes \xEF\xBF\xBD");
}

// Each of these gives no value. 4294967296 is 2 to the 32nd, beyond every 32-bit integer, and an
// empty history is of the wrong length.
TEST(WorkRecordLine, LinesThatAreNoRecordArePassedOver)
{
    const std::string good = RecordLineOf(Base("read"));
    for (const auto& [name, line] : std::vector<std::pair<const char*, std::string>>{
             {"empty", ""},
             {"not JSON", "2026-12-15 read ok"},
             {"cut short", good.substr(0, good.size() / 2)},
             {"an array", "[1,2,3]"},
             {"no time", R"({"operation":"read","ok":true,"port":{"name":"x"}})"},
             {"ok is no boolean", R"({"time":"t","operation":"read","ok":"yes","port":{"name":"x"}})"},
             {"port is a text", R"({"time":"t","operation":"read","ok":true,"port":"COM3"})"},
             {"a value that is no integer",
              R"({"time":"t","operation":"read","ok":true,"port":{"name":"x"},"values":{"ASI":"45"}})"},
             {"a value beyond 32 bits",
              R"({"time":"t","operation":"read","ok":true,"port":{"name":"x"},"values":{"ASI":4294967296}})"},
             {"a history of the wrong length",
              R"({"time":"t","operation":"read","ok":true,"port":{"name":"x"},"max":5,"history":[]})"},
         })
        EXPECT_FALSE(ParseRecordLine(line)) << name;
}

// A key the reader does not know is passed over, and the rest of the record still reads.
TEST(WorkRecordLine, MoreFieldsThanKnownAreAllowed)
{
    std::string line = RecordLineOf(Base("report"));
    line.insert(line.size() - 1, R"(,"site":"本社ビル")");
    const std::optional<WorkRecord> back = ParseRecordLine(line);
    ASSERT_TRUE(back) << line;
    EXPECT_EQ(back->operation, "report");
}

// The operations in the words the dialog gives them, the tests with their outputs' labels; a
// name of a later version as the record gives it.
TEST(RecordWords, OperationsAreNamedInJapanese)
{
    // Known operations get their words. A test names each relay in the comma-separated list by its
    // output's label, joins them with ・ and adds ON or OFF. A relay with no label, D, keeps its
    // letter, and an unknown operation, calibrate, is given as the record has it.
    const auto test = [](const char* relay, const char* state) {
        WorkRecord record = Base("test");
        record.relay = relay;
        record.state = state;
        return record;
    };
    const std::vector<std::pair<WorkRecord, const char*>> cases = {
        {Base("read"), "読み込み"},
        {Base("write"), "書き込み"},
        {Base("pc-exit"), "PCモード解除"},
        {Base("clear-max"), "計測最大震度クリア"},
        {Base("delete-history"), "履歴消去"},
        {Base("export"), "エクスポート"},
        {Base("report"), "報告書作成"},
        {Base("job-start"), "作業開始"},
        {Base("job-end"), "作業終了"},
        {test("A", "on"), "A警報リレー試験 ON"},
        {test("buzzer", "off"), "ブザー試験 OFF"},
        {test("A,C", "off"), "A警報リレー・C解除リレー試験 OFF"},
        {test("D", "on"), "D試験 ON"},
        {Base("calibrate"), "calibrate"},
    };
    for (const auto& [record, words] : cases)
        EXPECT_EQ(OperationWords(record), words) << record.operation << " " << record.relay;
}

// SettingsWords gives one line per parameter in key order, each a label then a value. 45 for ASI
// shows as 4.5, as MeaningOf labels it, and 999 for BSI, which cannot be shown, gives its raw
// number in the line.
TEST(RecordWords, SettingsAreShownAsTheDialogShowsThem)
{
    settings::SettingsValues values = CountingValues(0);
    values[settings::key::ASI] = 45;
    values[settings::key::BSI] = 999;
    const std::vector<std::string> lines = SettingsWords(values);
    ASSERT_EQ(lines.size(), settings::kParameterCount);
    EXPECT_EQ(lines[settings::key::ASI], settings::MeaningOf(settings::key::ASI, 45).label + ": 4.5");
    EXPECT_NE(lines[settings::key::BSI].find("表示できない値(999)"), std::string::npos) << lines[settings::key::BSI];
}

// The user's state folder in the test's scratch folder.
class WorkRecordFiles : public quivo::testing::StateFolderTest {
protected:
    // ListRecordFiles gives the folder's path as UTF-8 text. Going through u8string makes
    // std::filesystem take it as UTF-8 everywhere, where a plain string would be read in the
    // system's narrow encoding on Windows.
    static std::filesystem::path Folder()
    {
        const std::string folder = platform::ListRecordFiles().outcome.path;
        return std::filesystem::path(std::u8string(folder.begin(), folder.end()));
    }

    // A read record at the given time, whose message tells which one came back.
    static WorkRecord At(const char* time, const char* message)
    {
        WorkRecord record = Base("read");
        record.time = time;
        record.message = message;
        return record;
    }

    static void Put(const std::string& name, const std::string& bytes)
    {
        std::ofstream(Folder() / name, std::ios::binary) << bytes;
    }
};

// No file grows without end: a record goes to the file of its month, and once that has
// reached its size the next part takes the month's records.
TEST_F(WorkRecordFiles, ARecordGoesToItsMonthAndAFullFileToTheNextPart)
{
    // The first record makes the file of its month, named from its time's year and month.
    ASSERT_EQ(AppendWorkRecord(At("2026-12-15T19:44:29+09:00", "first")).error, 0);
    ASSERT_TRUE(std::filesystem::exists(Folder() / "work-record-2026-12.jsonl"));
    // A file brought to exactly kRecordFileLimit counts as full. The next December record goes to
    // part -2, January starts its own file with no part number, and the full file keeps its size.
    std::filesystem::resize_file(Folder() / "work-record-2026-12.jsonl", platform::kRecordFileLimit);
    ASSERT_EQ(AppendWorkRecord(At("2026-12-31T23:59:59+09:00", "second")).error, 0);
    ASSERT_EQ(AppendWorkRecord(At("2027-01-04T08:00:00+09:00", "january")).error, 0);
    EXPECT_TRUE(std::filesystem::exists(Folder() / "work-record-2026-12-2.jsonl"));
    EXPECT_TRUE(std::filesystem::exists(Folder() / "work-record-2027-01.jsonl"));
    EXPECT_EQ(std::filesystem::file_size(Folder() / "work-record-2026-12.jsonl"), platform::kRecordFileLimit);
}

// The file of earlier versions first, then the months and their parts in order (-10 after
// -2); no other file of the folder is read.
TEST_F(WorkRecordFiles, EveryFileOfTheRecordIsReadInOrder)
{
    ASSERT_EQ(AppendWorkRecord(At("2026-12-15T19:44:29+09:00", "december")).error, 0);
    // Every planted line bears the same time, so the order of the messages comes from the file
    // names alone.
    const auto line = [](const char* message) { return RecordLineOf(At("2026-12-01T00:00:00+09:00", message)) + "\n"; };
    // The file with no month in its name is read first.
    Put(kUndatedWorkRecordName, line("undated"));
    Put("work-record-2026-12-10.jsonl", line("december, tenth file"));
    Put("work-record-2026-12-2.jsonl", line("december, second file"));
    Put("work-record-2026-11.jsonl", line("november"));
    // None of these is read: a part -1, a part with a leading zero, a month of one digit, a
    // further extension, no month at all, or another name.
    for (const char* other : {"notes.jsonl", "work-record-2026-12-1.jsonl", "work-record-2026-12-02.jsonl",
                              "work-record-2026-1.jsonl", "work-record-2026-12.jsonl.bak", "work-record-.jsonl"})
        Put(other, line(other));

    std::vector<std::string> messages;
    const platform::RecordOutcome read =
        ForEachWorkRecord([&](WorkRecord&& record) { messages.push_back(record.message); });
    EXPECT_EQ(read.error, 0) << read.text;
    // Parts sort by their number, so -10 comes after -2, which a plain text order would put first.
    EXPECT_EQ(messages, (std::vector<std::string>{"undated", "november", "december", "december, second file",
                                                  "december, tenth file"}));
}

// A file of the record that cannot be read is named; the records before it have come.
TEST_F(WorkRecordFiles, AFileThatCannotBeReadIsNamed)
{
    ASSERT_EQ(AppendWorkRecord(At("2026-11-15T19:44:29+09:00", "november")).error, 0);
    std::filesystem::create_directory(Folder() / "work-record-2026-12.jsonl");
    std::vector<std::string> messages;
    const platform::RecordOutcome read =
        ForEachWorkRecord([&](WorkRecord&& record) { messages.push_back(record.message); });
    EXPECT_NE(read.error, 0) << "a folder in the place of a file of the record";
    // The outcome's path names the file that failed, and November's record, read before it, has
    // already reached the callback.
    EXPECT_TRUE(read.path.ends_with("work-record-2026-12.jsonl")) << read.path;
    EXPECT_EQ(messages, std::vector<std::string>{"november"});
}

TEST(RecordTime, LocalTimeWithItsOffset)
{
    // Only the shape is checked, since the machine's zone is not known: date, T, time and a signed
    // hours:minutes offset.
    const std::string text = LocalTimeText(std::chrono::system_clock::now());
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}[+-]\d{2}:\d{2})"))) << text;
}

// One instant in zones east and west of UTC, and in one half an hour off the hour; the
// date moves with the zone.
TEST(RecordTime, TheOffsetIsTheZonesOwn)
{
#ifdef _WIN32
    GTEST_SKIP() << "the C library of Windows takes the zone from the system's settings, not from TZ";
#endif
    // TZ is saved and restored at the end so later tests keep the zone they started with. tzset
    // makes the C library take up each new TZ.
    const std::optional<std::string> saved = platform::EnvironmentValue("TZ");
    const auto instant = std::chrono::system_clock::from_time_t(1797331469);  // 2026-12-15 10:44:29 UTC
    // POSIX TZ strings give the offset west of UTC, so JST-9 is +09:00 and HST10 is -10:00.
    // IST-5:30 tests a half-hour offset, and NZT-14 carries the date over to the next day.
    for (const auto& [zone, expected] :
         std::vector<std::pair<const char*, const char*>>{{"UTC0", "2026-12-15T10:44:29+00:00"},
                                                          {"JST-9", "2026-12-15T19:44:29+09:00"},
                                                          {"IST-5:30", "2026-12-15T16:14:29+05:30"},
                                                          {"HST10", "2026-12-15T00:44:29-10:00"},
                                                          {"NZT-14", "2026-12-16T00:44:29+14:00"}}) {
        quivo::testing::SetEnvironmentValue("TZ", zone);
        tzset();
        EXPECT_EQ(LocalTimeText(instant), expected) << zone;
    }
    // nullptr is passed when TZ was not set before the test.
    quivo::testing::SetEnvironmentValue("TZ", saved ? saved->c_str() : nullptr);
    tzset();
}

// The filter of the log and of the record window: each field set must match, each left empty
// lets every record through.
TEST(RecordFilter, EachFieldSetMustMatch)
{
    // A port one character short and a job one character short both fail, so every field that is
    // set is compared whole.
    WorkRecord record;
    record.time = "2026-12-15T10:00:00+09:00";
    record.port.name = "/dev/ttyUSB0";
    record.job = "20261215-095500-01234567";
    struct Case {
        RecordFilter filter;
        bool passes;
    };
    const std::vector<Case> cases = {
        {{}, true},
        {{"20261215-095500-01234567", "/dev/ttyUSB0", "2026-12-15"}, true},
        {{"", "", "2026-12-14"}, false},
        {{"", "/dev/ttyUSB1", ""}, false},
        {{"", "/dev/ttyUSB", ""}, false},
        {{"20261215-095500-0123456", "", ""}, false},
        {{"20261216-000000-00000000", "", "2026-12-15"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecordMatches(record, c.filter), c.passes)
            << c.filter.date << " | " << c.filter.port << " | " << c.filter.job;
    // The same record with its job cleared fails any filter that names a job.
    WorkRecord outside = record;
    outside.job.clear();
    EXPECT_FALSE(RecordMatches(outside, {record.job, "", ""})) << "a record outside any job";
}

}  // namespace
}  // namespace quivo::operations
