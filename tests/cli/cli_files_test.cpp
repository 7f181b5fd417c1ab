// quivo-cli as a process of its own against a simulated unit: the strict settings files,
// diff, the write's backup and read-back check, and the exit status of each cause.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "sim/simulated_unit.h"
#include "tests/cli/child_process.h"
#include "tests/cli/cli_test_support.h"

namespace quivo::cli {
namespace {

using namespace std::chrono_literals;
using test::ChildProcess;
using test::ChildResult;
using test::ChildSetup;

using test::Contains;
using test::FileText;
using test::StartFile;

// Replaces only the first occurrence of `from`. `from` must be in `text`: otherwise find gives
// npos and std::string::replace throws std::out_of_range, which fails the test. Each caller passes
// a whole "KEY,value" taken from StartFile, so the first match is that key's own line.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    text.replace(text.find(from), from.size(), to);
    return text;
}

// Each test gets a fresh folder and a simulated unit that has already started. Every child process
// runs in that folder, so relative names such as "f.csv" or "before.csv" resolve there, and
// default backups land there too.
class CliFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = test::FreshTestFolder();
        // ASSERT in SetUp ends the test before any child runs, because no port would exist to
        // pass.
        ASSERT_TRUE(unit_.Start());
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Written in binary mode, so the CRLF line ends and stray bytes (BOM, NUL) reach the file
    // exactly as given. The stream truncates, so writing a name again replaces what the earlier
    // case left there.
    std::string Put(const std::string& name, const std::string& bytes)
    {
        std::ofstream((folder_ / name).string(), std::ios::binary) << bytes;
        return (folder_ / name).string();
    }

    // The program path goes first and "--port <device>" goes last, after the command's own
    // arguments. Pass withPort = false for runs that must not name the unit: check and help need
    // none, and the missing-port case passes its own -p. Finish waits for the child to exit and
    // returns its status and both output streams.
    ChildResult RunCli(std::vector<std::string> arguments, bool withPort = true)
    {
        arguments.insert(arguments.begin(), QUIVO_CLI_PROGRAM);
        if (withPort)
            arguments.insert(arguments.end(), {"--port", unit_.DevicePath()});
        ChildSetup setup;
        setup.folder = folder_.string();
        ChildProcess child;
        EXPECT_TRUE(child.Start(std::move(arguments), setup));
        return child.Finish();
    }

    std::filesystem::path folder_;
    sim::SimulatedUnit unit_;
};

// Every file that is not exactly the seventeen keys with values the panel holds is refused
// with its line, before the port is opened: nothing reaches the unit.
TEST_F(CliFiles, RefusedFilesNameTheLineAndSendNothing)
{
    // Every refused file below is a small change to this accepted file, so each case breaks
    // exactly one rule.
    const std::string start = StartFile();
    struct Case {
        const char* name;
        std::string bytes;
        const char* where;  // "file:line" or "file" for a missing key
        const char* fault;
    };
    // Little-endian UTF-16 of "ASI,45\r\n": the FF FE byte-order mark, then each ASCII byte
    // followed by a zero byte ('A' becomes 'A','\0'). std::string + '\0' appends a real NUL
    // character here.
    std::string utf16 = "\xFF\xFE";
    for (char c : std::string("ASI,45\r\n"))
        utf16 += std::string(1, c) + '\0';
    const std::vector<Case> cases = {
        {"empty", "", "f.csv", "ASI がありません"},
        {"unknown key", Replaced(start, "DPR,1", "XYZ,1"), "f.csv:16", "不明なキーです"},
        {"lower case key", Replaced(start, "DPR,1", "dpr,1"), "f.csv:16", "不明なキーです"},
        {"duplicate", start + "ASI,50\r\n", "f.csv:18", "ASI が2回あります (1行目にもあります)"},
        {"missing key", Replaced(start, "BZC,1\r\n", ""), "f.csv", "BZC がありません"},
        {"semicolon", Replaced(start, "ASI,45", "ASI;55"), "f.csv:1", "カンマ(,)で区切ってください"},
        {"bom", "\xEF\xBB\xBF" + start, "f.csv:1", "BOM"},
        {"utf-16", utf16, "f.csv:1", "UTF-16"},
        {"not an integer", Replaced(start, "ASI,45", "ASI,4.5"), "f.csv:1", "10進の整数"},
        {"space", Replaced(start, "ASI,45", "ASI, 45"), "f.csv:1", "10進の整数"},
        {"out of range", Replaced(start, "BJT,10", "BJT,95"), "f.csv:7", "BJT は10, 20, …, 90"},
        {"set time not on a code", Replaced(start, "ART,7680", "ART,7700"), "f.csv:9", "ART は秒×128"},
        {"blank line", Replaced(start, "ESI,10\r\n", "ESI,10\r\n\r\n"), "f.csv:6", "空行があります"},
    };
    // The same name f.csv is used for every case. Each Put overwrites the previous bytes before
    // the three commands read them.
    for (const Case& c : cases) {
        Put("f.csv", c.bytes);
        // write, check and diff all parse the file the same way, so each must refuse it with the
        // same location and message. That makes 13 cases × 3 commands = 39 runs.
        for (const char* command : {"write", "check", "diff"}) {
            const ChildResult result = RunCli({command, "f.csv"});
            EXPECT_EQ(result.exit, 2) << c.name << " " << command << ": " << result.err;
            // The refusal starts with the tool, the command and the place, e.g. "quivo-cli: write:
            // f.csv:16: " for the unknown key.
            const std::string head = std::string("quivo-cli: ") + command + ": " + c.where + ": ";
            EXPECT_TRUE(result.err.starts_with(head)) << c.name << ": " << result.err;
            EXPECT_TRUE(Contains(result.err, c.fault)) << c.name << ": " << result.err;
            EXPECT_TRUE(result.out.empty()) << c.name;
        }
    }
    // Checked once, after all 39 runs. write and diff were given --port, so an empty record shows
    // the refusal came before the port was opened, not merely before a set command.
    EXPECT_TRUE(unit_.ReceivedText().empty()) << "no file opened the port";
}

// Values are stored in tenths: ASI 18 is 1.8, and StartFile's CSI,14 is 1.4. The gap of 0.4 is
// under the dialog's 0.5, so the file parses but breaks a dialog rule. That exits 2, the same
// status as a malformed file.
TEST_F(CliFiles, CheckPassesAGoodFileAndAppliesTheDialogsRules)
{
    Put("good.csv", StartFile());
    EXPECT_EQ(RunCli({"check", "good.csv"}, false).exit, 0);
    Put("rule.csv", Replaced(StartFile(), "ASI,45", "ASI,18"));
    const ChildResult broken = RunCli({"check", "rule.csv"}, false);
    EXPECT_EQ(broken.exit, 2);
    // The whole of standard error is pinned: a single warning line and nothing else.
    EXPECT_EQ(broken.err, "quivo-cli: check: 警告: [A警報リレー]A警報震度はC解除震度より0.5以上大きくして下さい\n");
}

// Each line is tab-separated: key, label, the unit's value, the file's value. ART 320 on the unit
// is 320/128 = 2.5 s, shown as "2秒 500ミリ秒". The file's ART 7680 is 7680/128 = 60 s. Keys that
// match produce no line, and a diff with no lines exits 0.
TEST_F(CliFiles, DiffNamesExactlyTheKeysThatDiffer)
{
    Put("same.csv", StartFile());
    const ChildResult same = RunCli({"diff", "same.csv"});
    EXPECT_EQ(same.exit, 0) << same.err;
    EXPECT_EQ(same.out, "");

    unit_.SetParameter("ART", 320);
    unit_.SetParameter("APR", 3);
    const ChildResult differ = RunCli({"diff", "same.csv"});
    EXPECT_EQ(differ.exit, 1) << differ.err;
    EXPECT_EQ(differ.out,
              "ART\tA警報リレー 設定時間\t2秒 500ミリ秒\t60秒 0ミリ秒\n"
              "APR\tA警報リレー "
              "OFFになる条件\t震度がC解除の動作条件まで下がったらリレーOFF\t停止ボタンが押されたらリレーOFF\n");
    // The test treats " W " in the received text as the mark of a set command, the same form the
    // fault key "CSI W" uses below.
    EXPECT_FALSE(Contains(unit_.ReceivedText(), " W ")) << "diff only reads";
}

// The unit's settings before the write are kept, the write is read back, and a key the unit
// did not take fails the write by name.
TEST_F(CliFiles, WriteKeepsABackupAndChecksWhatTheUnitTook)
{
    // The unit differs from the file on BSI (33 against the file's 25). This shows that the backup
    // records the unit as it was, not the file.
    unit_.SetParameter("BSI", 33);
    const std::string file = Put("new.csv", Replaced(StartFile(), "ASI,45", "ASI,50"));
    const ChildResult written = RunCli({"write", "new.csv", "--backup", "before.csv"});
    EXPECT_EQ(written.exit, 0) << written.err;
    // The backup has the same format as the start file, and it is taken before the write: ASI is
    // still 45 and BSI is still 33.
    EXPECT_EQ(FileText(folder_ / "before.csv"), Replaced(StartFile(), "BSI,25", "BSI,33"));
    EXPECT_EQ(unit_.StoredParameter("ASI"), 50);
    // The write replaced every key, so BSI went back to the file's 25 even though only ASI was
    // edited.
    EXPECT_EQ(unit_.StoredParameter("BSI"), 25);

    // A default backup has a name of its own in the working folder.
    const ChildResult again = RunCli({"write", "new.csv"});
    // No --backup is given, so the default name is used. The unit already matches the file, yet
    // the write still runs and still makes a backup.
    EXPECT_EQ(again.exit, 0) << again.err;
    bool backupFound = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        backupFound = backupFound || entry.path().filename().string().starts_with("quivo-backup-");
    EXPECT_TRUE(backupFound);

    // The unit now drops the CSI set command, so the read-back still shows 14 where the file asks
    // for 15. --no-backup keeps this run from adding another dated file.
    unit_.SetFault("CSI W", sim::Fault::Ignore);
    Put("other.csv", Replaced(StartFile(), "CSI,14", "CSI,15"));
    const ChildResult unverified = RunCli({"write", "other.csv", "--no-backup"});
    // A read-back mismatch uses status 1, the same as diff's differences, and lists the keys after
    // the message in diff's column order (unit 1.4, file 1.5).
    EXPECT_EQ(unverified.exit, 1) << unverified.err;
    EXPECT_TRUE(Contains(unverified.err, "書き込み後の装置の値がファイルと異なります")) << unverified.err;
    EXPECT_TRUE(Contains(unverified.err, "\nCSI\tC解除リレー C解除震度\t1.4\t1.5")) << unverified.err;
}

TEST_F(CliFiles, DryRunShowsTheDiffAndSendsNoSetCommand)
{
    Put("new.csv", Replaced(StartFile(), "ASI,45", "ASI,50"));
    const ChildResult result = RunCli({"write", "new.csv", "--dry-run"});
    // Status 1 because the file differs from the unit: the unit's 4.5 against the file's 5.0. The
    // only output is the diff line.
    EXPECT_EQ(result.exit, 1) << result.err;
    EXPECT_EQ(result.out, "ASI\tA警報リレー A警報震度\t4.5\t5.0\n");
    EXPECT_FALSE(Contains(unit_.ReceivedText(), " W "));
    EXPECT_FALSE(Contains(unit_.ReceivedText(), "SAVE"));
}

// A read prints, and read -o and export write, the unit's own values, also those the
// dialog cannot show (it would have shown and written others): each of those is named on
// standard error and the exit status is 7, and check refuses the file at its line.
TEST_F(CliFiles, ReadAndExportGiveTheUnitsOwnValues)
{
    struct Held {
        const char* key;
        const char* value;
    };
    // These are values the unit can hold but the file's ranges reject. BRT is the exception: it is
    // changed as well, but it is expected to draw no warning.
    const std::vector<Held> held = {{"ASI", "0"},   {"BSI", "2147483647"}, {"AJT", "15"}, {"ART", "1"},
                                    {"BZT", "100"}, {"DPR", "5"},          {"BZC", "7"},  {"BRT", "320"}};
    // The expected settings file is StartFile with each held key's value replaced up to the '\r'
    // that ends its line. For example, "ASI,45" becomes "ASI,0" and "BSI,25" becomes
    // "BSI,2147483647".
    std::string expected = StartFile();
    for (const Held& h : held) {
        unit_.SetParameter(h.key, std::stoi(h.value));
        const std::string line = std::string(h.key) + ",";
        const std::size_t at = expected.find(line);
        expected.replace(at, expected.find('\r', at) - at, line + h.value);
    }
    // read without -o prints to standard output with LF line ends, so every '\r' is removed from
    // the expected text.
    std::string onStdout = expected;
    for (std::size_t at; (at = onStdout.find('\r')) != std::string::npos;)
        onStdout.erase(at, 1);
    // The unit's maximum of 45 is shown as "max,4.5", and its single history entry is shown in the
    // "history,1,4.5,…" line.
    unit_.SetMaxIntensity(45);
    unit_.SetHistory({{45, 5}});

    struct Case {
        std::vector<std::string> arguments;
        std::string file;  // the settings file it writes; none when empty
        std::string out;   // what standard output begins with
    };
    // read prints the settings and then the maximum; read -o writes the settings to the file and
    // prints only the maximum and history; export prints nothing; --json reports ASI's raw 0.
    const std::vector<Case> cases = {
        {{"read"}, "", onStdout + "max,4.5\n"},
        {{"read", "-o", "unit.csv"}, "unit.csv", "max,4.5\nhistory,1,4.5,\"A, C\"\n"},
        {{"export", "exported.csv"}, "exported.csv", ""},
        {{"read", "--json"}, "", "{\n  \"settings\": {\n    \"ASI\": {\n      \"value\": 0,\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        const ChildResult result = RunCli(c.arguments);
        // Status 7 for all four forms: the output is still made, with the unit's own values.
        EXPECT_EQ(result.exit, 7) << result.err;
        EXPECT_TRUE(result.out.starts_with(c.out)) << result.out;
        for (const Held& h : held) {
            const std::string warning = std::string("警告: 装置の ") + h.key + "," + h.value + " (";
            // Each held key except BRT must be named as "警告: 装置の KEY,VALUE (" on standard error.
            // BRT must not be named.
            EXPECT_EQ(Contains(result.err, warning), std::string(h.key) != "BRT") << h.key << ": " << result.err;
        }
        if (c.file.empty())
            continue;
        // The written file is byte-for-byte the expected text, with CRLF line ends kept.
        EXPECT_EQ(FileText(folder_ / c.file), expected);
        const ChildResult check = RunCli({"check", c.file}, false);
        EXPECT_EQ(check.exit, 2) << check.err;
        EXPECT_TRUE(Contains(check.err, c.file + ":1: ASI,0: ")) << check.err;
    }
}

// Each exit status from a real cause.
TEST_F(CliFiles, EachExitStatusFromARealCause)
{
    Put("good.csv", StartFile());
    struct Case {
        const char* name;
        std::function<void(sim::SimulatedUnit&)> inject;
        std::vector<std::string> arguments;
        bool withPort;
        int exit;
        const char* message;
    };
    const auto none = [](sim::SimulatedUnit&) {};
    // One real cause for each status from 0 to 6; status 7 is covered by the test above.
    const std::vector<Case> cases = {
        {"done", none, {"read"}, true, 0, "読み込みが完了しました"},
        {"differences", [](sim::SimulatedUnit& u) { u.SetParameter("ASI", 50); }, {"diff", "good.csv"}, true, 1, ""},
        {"usage", none, {"read", "--frobnicate"}, true, 2, "不明なオプションです"},
        {"question without a terminal", none, {"clear-max"}, true, 2, "--yes"},
        {"missing port", none, {"read", "-p", "/dev/no-such-port"}, false, 3, "ポートがありません"},
        {"refused pc mode",
         [](sim::SimulatedUnit& u) { u.SetFault("ETX", sim::Fault::RefuseCalibrating); },
         {"read"},
         true,
         4,
         "装置がキャリブレーション中です。"},
        {"communication",
         [](sim::SimulatedUnit& u) { u.SetFault("HIST", sim::Fault::Silent); },
         {"read"},
         true,
         5,
         "「quivo-cli pc-exit -p PORT」を実行してください。"},
        {"local file",
         none,
         {"export", "/no-such-folder/out.csv"},
         true,
         6,
         "/no-such-folder/out.csv に書き込めません"},
    };
    for (const Case& c : cases) {
        // Faults are cleared and ASI is reset before each case, so the "differences" change or an
        // earlier fault cannot carry over into the next case.
        unit_.ClearFaults();
        unit_.SetParameter("ASI", 45);
        c.inject(unit_);
        // The missing-port case runs without the automatic --port, because its own -p must be the
        // only port given.
        const ChildResult result = RunCli(c.arguments, c.withPort);
        EXPECT_EQ(result.exit, c.exit) << c.name << ": " << result.err;
        // Some messages name the port. PORT in the expected text stands for the unit's device
        // path.
        EXPECT_TRUE(Contains(result.err, test::Replaced(c.message, "PORT", unit_.DevicePath())))
            << c.name << ": " << result.err;
    }
}

TEST_F(CliFiles, HelpAndVersion)
{
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--help"}, {"-h"}, {"write", "--help"}, {"--version"}}) {
        // None of these needs a unit, so no port is passed. Each must exit 0 and write nothing to
        // standard error.
        const ChildResult result = RunCli(arguments, false);
        EXPECT_EQ(result.exit, 0) << arguments[0];
        EXPECT_TRUE(result.err.empty()) << result.err;
    }
    // The tool's help must include the exit-status section, and a command's help must begin with
    // its usage line.
    EXPECT_TRUE(Contains(RunCli({"--help"}, false).out, "終了ステータス"));
    EXPECT_TRUE(RunCli({"write", "--help"}, false).out.starts_with("使い方: quivo-cli write FILE"));
    EXPECT_TRUE(RunCli({"--version"}, false).out.starts_with("quivo-cli "));
}

}  // namespace
}  // namespace quivo::cli
