// quivo-cli: its command line, and its commands against a simulated unit.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <thread>

#include "cli/cli_options.h"
#include "cli/port_choice.h"
#include "cli/port_listing.h"
#include "cli/run_command.h"
#include "cli/system_words.h"
#include "sim/simulated_unit.h"
#include "tests/cli/cli_commands_fixture.h"
#include "tests/cli/cli_test_support.h"
#include "tests/support/system_fixtures.h"

namespace quivo::cli {
namespace {

using namespace std::chrono_literals;

using test::FileText;

std::string WithValue(const std::string& key, const std::string& value)
{
    return test::StartFile(key, value);
}

std::string WithValue(const std::string& key, int value)
{
    return test::StartFile(key, std::to_string(value));
}

// What a USB device reports reaches the terminal and the JSON reader only as text: a
// terminal escape, a C1 control and bytes that are no UTF-8 are escaped, Japanese passes.
TEST(PortListing, WhatTheDeviceReportsIsEscaped)
{
    struct Case {
        const char* name;
        std::string product;
        std::string text;  // what the listing line holds
        std::string json;  // what the JSON string holds
    };
    const std::vector<Case> cases = {
        {"terminal escape",
         "\x1B]0;owned\x07"
         "FT232R",
         "\\x1B]0;owned\\x07FT232R", "\\u001b]0;owned\\u0007FT232R"},
        {"C1 control",
         "A\xC2\x9B"
         "2J",
         "A\\xC2\\x9B"
         "2J",
         "A\\u009b"
         "2J"},
        {"no UTF-8", "A\xFF\xC3(", "A\\xFF\\xC3(", "A\xEF\xBF\xBD\xEF\xBF\xBD("},
        {"delete", "A\x7F", "A\\x7F", "A\\u007f"},
        {"Japanese", "変換ケーブル", "変換ケーブル", "変換ケーブル"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::SerialPortInfo port;
        port.path = "/dev/ttyUSB0";
        port.driver = "ftdi_sio";
        port.product = c.product;
        const std::string text = PortListingText({port});
        EXPECT_TRUE(text.starts_with("/dev/ttyUSB0\t" + c.text)) << text;
        const std::string json = PortListingJson({port});
        EXPECT_TRUE(test::Contains(json, "\"product\": \"" + c.json + "\"")) << json;
        EXPECT_TRUE(test::Contains(json, "\"description\": \"" + c.json)) << json;
    }
}

TEST(CliOptions, CommandLines)
{
    struct Case {
        std::vector<std::string> argv;
        bool valid;
    };
    const std::vector<Case> cases = {
        {{"read", "--demo"}, true},
        {{"--demo", "read"}, true},
        {{"read", "-p", "/dev/ttyUSB0", "--json"}, true},
        {{"read"}, true},
        {{"write", "a.csv", "--no-backup", "--no-verify"}, true},
        {{"write", "a.csv", "--backup", "b.csv", "--dry-run"}, true},
        {{"test", "a", "on", "--yes"}, true},
        {{"ports", "--json"}, true},
        {{"--help"}, true},
        {{"write", "--help"}, true},
        {{"--version"}, true},
        {{"-y", "test", "a", "on"}, true},
        {{"read", "--output=unit.csv"}, true},
        {{"write", "--", "-unit.csv"}, true},
        {{"log", "--date", "2024-02-29", "-p", "COM3"}, true},
        {{"report", "-o", "r.html", "--since", "2026-12-15"}, true},
        {{"read", "--demo", "--port", "/dev/ttyUSB0"}, false},
        {{"read", "--port"}, false},
        {{"write", "--demo"}, false},
        {{"frobnicate", "--demo"}, false},
        {{"read", "--frobnicate"}, false},
        {{"read", "--backup", "b.csv"}, false},
        {{"write", "a.csv", "--backup", "b.csv", "--no-backup"}, false},
        {{"check", "a.csv", "--yes"}, false},
        {{"read", "-q", "-v"}, false},
        {{}, false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto options = ParseCliOptions(c.argv, error);
        EXPECT_EQ(options.has_value(), c.valid) << ::testing::PrintToString(c.argv) << " " << error;
        EXPECT_EQ(error.empty(), c.valid) << ::testing::PrintToString(c.argv);
    }
}

TEST(ChoosePort, OptionThenEnvironmentThenTheOnlyPortPresent)
{
    struct Case {
        const char* name;
        std::string given;
        const char* environment;
        std::vector<std::string> present;
        std::string chosen;
        int exit;
    };
    const std::vector<Case> cases = {
        {"option wins", "/dev/ttyUSB3", "/dev/ttyUSB1", {"/dev/ttyUSB0"}, "/dev/ttyUSB3", 0},
        {"environment next", "", "/dev/ttyUSB1", {"/dev/ttyUSB0", "/dev/ttyUSB2"}, "/dev/ttyUSB1", 0},
        {"empty environment ignored", "", "", {"/dev/ttyUSB0"}, "/dev/ttyUSB0", 0},
        {"the only port", "", nullptr, {"/dev/ttyUSB0"}, "/dev/ttyUSB0", 0},
        {"none", "", nullptr, {}, "", 3},
        {"several are never guessed", "", nullptr, {"/dev/ttyUSB0", "/dev/ttyACM0"}, "", 2},
    };
    for (const Case& c : cases) {
        const PortChoice choice = ChoosePort(c.given, c.environment, c.present);
        EXPECT_EQ(choice.port, c.chosen) << c.name;
        EXPECT_EQ(choice.exitStatus, c.exit) << c.name;
        for (const std::string& port : c.present) {
            if (c.exit == 2) {
                EXPECT_NE(choice.error.find(port), std::string::npos) << c.name << ": the error lists the ports";
            }
        }
        if (c.exit != 0) {
            EXPECT_NE(choice.error.find(PortOptionWords()), std::string::npos) << c.name << ": the error says how";
        }
    }
}

TEST_F(CliCommands, ReadPrintsTheUnitsSettingsThenMaximumAndHistoryAsCsv)
{
    EXPECT_EQ(Run({"read"}), 0) << status_.str();
    EXPECT_EQ(out_.str(),
              "ASI,45\nBSI,25\nCSI,14\nDSI,25\nESI,10\nAJT,10\nBJT,10\nCJT,10\nART,7706\nBRT,7680\nCRT,7680\n"
              "BZT,7680\nAPR,1\nBPR,0\nCPR,0\nDPR,1\nBZC,1\nmax,4.5\nhistory,1,4.5,\"A, C\"\n");
    EXPECT_EQ(status_.str(), "quivo-cli: read: 読み込みが完了しました\n");
    EXPECT_TRUE(std::filesystem::exists("kv2093.log"));
}

// Each kind of failure has its exit status and its message under the command's name and
// the port's.
TEST_F(CliCommands, FailuresExitWithTheirStatusAndMessage)
{
    struct Case {
        const char* name;
        std::function<void(sim::SimulatedUnit&)> inject;
        int exit;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"alarm", [](sim::SimulatedUnit& u) { u.SetFault("ETX", sim::Fault::RefuseAlarm); }, 4,
         "装置が警報動作中です\n"},
        {"silent handshake", [](sim::SimulatedUnit& u) { u.SetFault("ETX", sim::Fault::Silent); }, 4,
         "装置のPCモードへの移行に失敗しました。\n装置の電源やケーブルを確認して下さい。\n"},
        {"unanswered read", [](sim::SimulatedUnit& u) { u.SetFault("CSI R", sim::Fault::Silent); }, 5,
         "通信中にエラーが発生しました。\n本体の震度パネルがPCと表示している場合は\n"
         "「quivo-cli pc-exit -p PORT」を実行してください。\n"},
    };
    for (const Case& c : cases) {
        unit_.ClearFaults();
        c.inject(unit_);
        EXPECT_EQ(Run({"read"}), c.exit) << c.name;
        EXPECT_TRUE(out_.str().empty()) << c.name;
        EXPECT_EQ(status_.str(), "quivo-cli: read: " + unit_.DevicePath() + ": " +
                                     test::Replaced(c.message, "PORT", unit_.DevicePath()))
            << c.name;
    }
}

TEST_F(CliCommands, WriteStoresAStrictFileAndTheRulesStillHold)
{
    {
        std::ofstream("cli-write.csv", std::ios::binary) << WithValue("ASI", 50);
    }
    EXPECT_EQ(Run({"write", "cli-write.csv", "--no-backup"}), 0) << status_.str();
    EXPECT_EQ(unit_.StoredParameter("ASI"), 50);
    // The unit may still be reading the EXIT that ends the check after the write (its only
    // HIST, without a backup), which must not count as sent by the refused write below.
    ASSERT_TRUE(unit_.WaitForReceived("HIST\rEXIT\r", 10s)) << unit_.ReceivedText();

    unit_.ClearReceived();
    {
        std::ofstream("cli-write.csv", std::ios::binary) << WithValue("ASI", 16);
    }
    EXPECT_EQ(Run({"write", "cli-write.csv"}), 2);
    EXPECT_EQ(status_.str(), "quivo-cli: write: 警告: [A警報リレー]A警報震度はC解除震度より0.5以上大きくして下さい\n");
    EXPECT_EQ(unit_.StoredParameter("ASI"), 50);
    EXPECT_TRUE(unit_.ReceivedText().empty());
}

TEST_F(CliCommands, TestSwitchesTheOutput)
{
    EXPECT_EQ(Run({"test", "buzzer", "on", "--yes"}), 0);
    ASSERT_TRUE(unit_.WaitForReceived("EXIT\r", 10s));
    EXPECT_TRUE(unit_.TestOutputOn('Z'));
    unit_.ClearReceived();
    EXPECT_EQ(Run({"test", "buzzer", "off"}), 0);
    ASSERT_TRUE(unit_.WaitForReceived("EXIT\r", 10s));
    EXPECT_FALSE(unit_.TestOutputOn('Z'));
    EXPECT_EQ(Run({"test", "d", "on"}), 2);
}

// A person at a terminal sees how far a read has come and answers the questions; a run
// without a terminal shows no progress and never guesses an answer.
TEST_F(CliCommands, ProgressAndQuestionsAtATerminal)
{
    std::istringstream answers("y\nn\n");
    const Terminal terminal{true, true, &answers};
    EXPECT_EQ(Run({"read"}, terminal), 0);
    EXPECT_NE(status_.str().find("\r読み込み中 1/17"), std::string::npos);
    EXPECT_NE(status_.str().find("\r読み込み中 17/17\n"), std::string::npos);

    unit_.SetMaxIntensity(52);
    EXPECT_EQ(Run({"clear-max"}, terminal), 0) << status_.str();
    // One question, the dialog's own, then the erase.
    EXPECT_EQ(
        status_.str(),
        "quivo-cli: clear-max: 装置に記録されている計測最大震度を消去します。消去した値は装置から読み出せなくなります"
        "(消去前の値は作業記録に残します)。\n計測最大震度をクリアしますか? [y/N] quivo-cli: clear-max: " +
            unit_.DevicePath() + ": 計測最大震度をクリアしました\n");
    EXPECT_EQ(unit_.MaxIntensity(), 0);
    unit_.ClearReceived();
    EXPECT_EQ(Run({"delete-history"}, terminal), 2);
    EXPECT_TRUE(unit_.ReceivedText().empty()) << "answered no";

    // A message part way ends the progress line first.
    unit_.SetFault("CSI R", sim::Fault::Silent);
    EXPECT_EQ(Run({"read"}, terminal), 5);
    EXPECT_NE(status_.str().find("\r読み込み中 2/17\nquivo-cli: read: " + unit_.DevicePath() + ": 通信中に"),
              std::string::npos)
        << status_.str();
    unit_.ClearFaults();

    EXPECT_EQ(Run({"read", "--quiet"}, Terminal{true, false, nullptr}), 0);
    EXPECT_EQ(status_.str(), "") << "quiet: no progress, no notice";
}

TEST_F(CliCommands, VerboseShowsEveryCommandAndReply)
{
    EXPECT_EQ(Run({"read", "--verbose"}), 0);
    EXPECT_NE(status_.str().find("> \\x03\n< $>\n"), std::string::npos) << status_.str();
    EXPECT_NE(status_.str().find("> ASI R\\r\n< "), std::string::npos) << status_.str();
    EXPECT_NE(status_.str().find("> HIST\\r\n"), std::string::npos) << status_.str();
}

// A file that would leave a list of the panel empty (a value out of its range) would have
// a value nobody chose written and stored; the command line refuses it before anything is
// sent, naming the line.
TEST_F(CliCommands, WriteOfAValueThePanelCannotHoldSendsNothing)
{
    struct Case {
        const char* key;
        const char* value;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"ASI", "abc", "\"ASI,abc\": 値は10進の整数で書いてください"},
        {"ASI", "4.5", "\"ASI,4.5\": 値は10進の整数で書いてください"},
        {"ASI", "200", "ASI,200: ASI は10〜79 (震度1.0〜7.9) の値です"},
        {"ART", "124", "ART,124: ART は秒×128 + ミリ秒の符号"},
        {"CPR", "-1", "CPR,-1: CPR は0〜4 の値です"},
        {"BSI", "-2147483648", "BSI,-2147483648: BSI は10〜79"},
        {"ASI", "-2147483649", "ASI,-2147483649: ASI は10〜79"},
    };
    for (const Case& c : cases) {
        {
            std::ofstream("empty-list.csv", std::ios::binary) << WithValue(c.key, c.value);
        }
        EXPECT_EQ(Run({"write", "empty-list.csv"}), 2) << c.value;
        EXPECT_EQ(status_.str().rfind("quivo-cli: write: empty-list.csv:", 0), 0u) << status_.str();
        EXPECT_NE(status_.str().find(c.fault), std::string::npos) << status_.str();
        EXPECT_TRUE(unit_.ReceivedText().empty()) << c.value << ": nothing reached the unit";
    }
}

// Special files, and files no settings file comes near in size, are refused at once
// instead of read forever (a FIFO nobody writes, /dev/zero) or for minutes.
TEST_F(CliCommands, WriteRefusesSpecialAndHugeFilesAndSendsNothing)
{
    {
        std::ofstream huge("huge.csv", std::ios::binary);
        const std::string block(1 << 20, '7');
        huge << "ASI,";
        for (int i = 0; i < 40; ++i)
            huge << block;  // one line of 40 MB
    }
    struct Case {
        std::string file;
        std::string message;
    };
    const std::string device = quivo::testing::kEndlessDevice;
    std::vector<Case> cases = {
        {device, "quivo-cli: write: " + device + ": ファイルが開けませんでした: 通常のファイルではありません\n"},
        {"huge.csv",
         "quivo-cli: write: huge.csv: ファイルの読み込み中にエラーが発生しました: ファイルが大きすぎます(1 MiB "
         "まで)\n"},
    };
    if (quivo::testing::MakeFifo("fifo.csv"))
        cases.push_back(
            {"fifo.csv", "quivo-cli: write: fifo.csv: ファイルが開けませんでした: 通常のファイルではありません\n"});
    for (const Case& c : cases) {
        EXPECT_EQ(Run({"write", c.file}), 2) << c.file;
        EXPECT_EQ(status_.str(), c.message) << c.file;
    }
    EXPECT_TRUE(unit_.ReceivedText().empty());
}

// Links planted under the temporary files' names would have a run overwrite the file they
// point to; the write refuses, the read skips the log, and the linked file stays as it was.
TEST_F(CliCommands, LinksUnderTheWorkingFilesNamesAreNeverFollowed)
{
    {
        std::ofstream("victim", std::ios::binary) << "precious";
    }
    if (!quivo::testing::MakeLink("victim", "~upload.txt"))
        GTEST_SKIP() << "no links can be made on this system";
    {
        std::ofstream("good.csv", std::ios::binary) << WithValue("ASI", 50);
    }
    EXPECT_EQ(Run({"write", "good.csv", "--no-backup"}), 6);
    EXPECT_EQ(status_.str(), "quivo-cli: write: 一時ファイル(~upload.txt)のオープン(W)に失敗しました\n");
    EXPECT_TRUE(unit_.ReceivedText().empty());

    ASSERT_TRUE(quivo::testing::MakeLink("victim", "kv2093.log"));
    EXPECT_EQ(Run({"read"}), 0) << status_.str();
    EXPECT_EQ(FileText("victim"), "precious");

    // A FIFO under the log's name would hold the read forever, with the unit in PC mode.
    std::filesystem::remove("kv2093.log");
    ASSERT_TRUE(quivo::testing::MakeFifo("kv2093.log"));
    EXPECT_EQ(Run({"read"}), 0) << status_.str();
    EXPECT_TRUE(std::filesystem::is_fifo("kv2093.log"));
}

// Two writes started in one folder at once: each unit ends up with its own settings, or
// the run that could not take the temporary file fails and sends nothing. Never the
// other's values.
TEST_F(CliCommands, ConcurrentWritesInOneFolderNeverSendEachOthersSettings)
{
    sim::SimulatedUnit other;
    ASSERT_TRUE(other.Start());
    {
        std::ofstream("mine.csv", std::ios::binary) << WithValue("ASI", 61);
    }
    {
        std::ofstream("theirs.csv", std::ios::binary) << WithValue("ASI", 62);
    }
    struct Run {
        sim::SimulatedUnit* unit;
        const char* file;
        int asi;
        int exit = -1;
        std::ostringstream out, status;
    };
    for (int trial = 0; trial < 24; ++trial) {
        SCOPED_TRACE(trial);
        Run runs[2] = {{&unit_, "mine.csv", 61, -1, {}, {}}, {&other, "theirs.csv", 62, -1, {}, {}}};
        for (Run& r : runs) {
            r.unit->ClearReceived();
            r.unit->SetParameter("ASI", 45);
        }
        std::vector<std::thread> threads;
        for (Run& r : runs) {
            threads.emplace_back([&r] {
                std::string error;
                // The working file is what two runs could share; the reads before and after
                // would only make each trial longer.
                const auto options = ParseCliOptions(
                    {"write", r.file, "--no-backup", "--no-verify", "--port", r.unit->DevicePath()}, error);
                r.exit = RunCommand(*options, {r.out, [] { return 0; }}, r.status);
            });
        }
        for (std::thread& t : threads)
            t.join();
        int succeeded = 0;
        for (Run& r : runs) {
            if (r.exit == 0) {
                ++succeeded;
                EXPECT_EQ(r.unit->StoredParameter("ASI"), r.asi) << r.file;
                // The unit reads the EXIT a moment after it went out; the next trial starts
                // with a clean record.
                EXPECT_TRUE(r.unit->WaitForReceived("EXIT\r", 10s)) << r.file;
            } else {
                EXPECT_EQ(r.exit, 6);
                EXPECT_EQ(r.status.str(), "quivo-cli: write: 一時ファイル(~upload.txt)のオープン(W)に失敗しました\n");
                EXPECT_TRUE(r.unit->ReceivedText().empty()) << r.file;
            }
            EXPECT_NE(r.unit->Parameter("ASI"), 61 + 62 - r.asi) << r.file << " got the other run's value";
        }
        EXPECT_GE(succeeded, 1);
    }
}

TEST_F(CliCommands, ReplyOverTheRingsCapacityFailsTheRead)
{
    unit_.SetReply("HIST", std::string(4100, ' ') + "79\r\n>");
    EXPECT_EQ(Run({"read"}), 5);
    EXPECT_TRUE(out_.str().empty());
    EXPECT_EQ(status_.str(), "quivo-cli: read: " + unit_.DevicePath() +
                                 ": 通信中にエラーが発生しました。\n本体の震度パネルがPCと表示している場合は\n"
                                 "「quivo-cli pc-exit -p " +
                                 unit_.DevicePath() + "」を実行してください。\n");
}

}  // namespace
}  // namespace quivo::cli
