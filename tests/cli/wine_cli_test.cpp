// quivo-cli.exe under Wine against the Linux quivo-cli: each case runs both programs, each
// against a simulated unit of its own on a pseudo-terminal (the Windows program's mapped as a
// COM port of the Wine prefix), and expects the same exit status, the same messages and the
// same bytes on the wire. The Windows program talks to the unit through its real Win32 serial
// code.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "sim/simulated_unit.h"
#include "tests/cli/child_process.h"
#include "tests/cli/cli_test_support.h"

namespace quivo::cli {
namespace {

using test::ChildProcess;
using test::ChildResult;
using test::ChildSetup;
using test::Contains;
using test::Replaced;
using test::StartFile;

namespace fs = std::filesystem;

// A unit's terminal as a COM port of the test's Wine prefix, for as long as this lives. The
// number is taken with an exclusive create, so that tests running side by side never share one.
class ComPortLink {
public:
    explicit ComPortLink(const std::string& devicePath)
    {
        const char* prefix = std::getenv("WINEPREFIX");
        if (prefix == nullptr)
            return;
        for (int number = 100 + ::getpid() % 100; number < 256 && name_.empty(); ++number) {
            const fs::path link = fs::path(prefix) / "dosdevices" / ("com" + std::to_string(number));
            if (::symlink(devicePath.c_str(), link.c_str()) == 0) {
                link_ = link;
                name_ = "COM" + std::to_string(number);
            }
        }
    }
    ~ComPortLink()
    {
        if (!link_.empty())
            ::unlink(link_.c_str());
    }
    ComPortLink(const ComPortLink&) = delete;
    ComPortLink& operator=(const ComPortLink&) = delete;

    /// The port's name for the Windows program; empty when no link could be made.
    const std::string& Name() const { return name_; }

private:
    fs::path link_;
    std::string name_;
};

struct ProgramRun {
    ChildResult result;
    std::string wire;  // every byte the unit received
};

class WineCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("WINEPREFIX"), nullptr)
            << "the Wine tests need WINEPREFIX (scripts/windows-test sets it)";
        folder_ = test::FreshTestFolder();
        fs::create_directories(folder_ / "linux");
        fs::create_directories(folder_ / "windows");
    }
    void TearDown() override { fs::remove_all(folder_); }

    void Put(const std::string& name, const std::string& bytes)
    {
        for (const char* side : {"linux", "windows"}) {
            const fs::path path = folder_ / side / fs::u8path(name);
            fs::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << bytes;
        }
    }

    // Runs one program against a fresh unit prepared by `inject`; the port name in its
    // messages is replaced by "PORT", so that the two programs' messages compare.
    ProgramRun RunOn(bool windows, std::vector<std::string> arguments,
                     const std::function<void(sim::SimulatedUnit&)>& inject, bool withPort = true)
    {
        sim::SimulatedUnit unit;
        EXPECT_TRUE(unit.Start());
        inject(unit);
        std::string port = unit.DevicePath();
        std::unique_ptr<ComPortLink> link;
        if (windows) {
            link = std::make_unique<ComPortLink>(unit.DevicePath());
            EXPECT_FALSE(link->Name().empty()) << "no COM port could be mapped";
            port = link->Name();
            arguments.insert(arguments.begin(), {"/usr/bin/wine", QUIVO_WINDOWS_CLI});
        } else {
            arguments.insert(arguments.begin(), QUIVO_CLI_PROGRAM);
        }
        if (withPort)
            arguments.insert(arguments.end(), {"--port", port});
        ChildSetup setup;
        setup.folder = (folder_ / (windows ? "windows" : "linux")).string();
        ChildProcess child;
        EXPECT_TRUE(child.Start(std::move(arguments), setup));
        ProgramRun run{child.Finish(), {}};
        run.result.out = Replaced(run.result.out, port, "PORT");
        run.result.err = Replaced(run.result.err, port, "PORT");
        run.wire = WireAfterTheEnd(unit, run.result.exit == 0);
        return run;
    }

    // A program that went through ends with EXIT, and closes the port as soon as the bytes are
    // written: the unit's thread may not have taken them yet when the program has ended.
    static std::string WireAfterTheEnd(const sim::SimulatedUnit& unit, bool wentThrough)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::string wire = unit.ReceivedText();
        while (wentThrough && !wire.ends_with("EXIT\r") && std::chrono::steady_clock::now() < deadline) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            wire += unit.WaitForMoreThan(wire.size(), left);
        }
        return wire;
    }

    fs::path folder_;
};

const auto kNoFault = [](sim::SimulatedUnit&) {};

TEST_F(WineCli, SameStatusMessagesAndWireBytesAsOnLinux)
{
    Put("new.csv", Replaced(StartFile(), "ASI,45", "ASI,50"));
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::function<void(sim::SimulatedUnit&)> inject;
        int exit;
    };
    using sim::Fault;
    const auto on = [](const char* command, Fault fault, int delayMs = 0) {
        return [=](sim::SimulatedUnit& unit) {
            unit.SetMaxIntensity(58);
            unit.SetHistory({{45, 1}, {52, 3}, {58, 7}});
            unit.SetFault(command, fault, std::chrono::milliseconds(delayMs));
        };
    };
    const std::vector<Case> cases = {
        {"read", {"read"}, on("*", Fault::None), 0},
        {"read as JSON", {"read", "--json"}, on("*", Fault::None), 0},
        {"write with its backup and check", {"write", "new.csv", "--no-backup"}, kNoFault, 0},
        {"calibrating (E1)", {"read"}, on("ETX", Fault::RefuseCalibrating), 4},
        {"busy (E2)", {"read"}, on("ETX", Fault::RefuseBusy), 4},
        {"alarm (E3)", {"write", "new.csv", "--no-backup"}, on("ETX", Fault::RefuseAlarm), 4},
        {"silence", {"read"}, on("BSI R", Fault::Silent), 5},
        {"hang-up mid-reply", {"read"}, on("HIST", Fault::HangUp, 5), 5},
        {"flood", {"read"}, on("CJT R", Fault::Flood), 5},
        {"garbage", {"read"}, on("ASI R", Fault::Garbage), 5},
    };
    for (const Case& c : cases) {
        const ProgramRun onLinux = RunOn(false, c.arguments, c.inject);
        const ProgramRun onWindows = RunOn(true, c.arguments, c.inject);
        EXPECT_EQ(onLinux.result.exit, c.exit) << c.name << ": " << onLinux.result.err;
        EXPECT_EQ(onWindows.result.exit, onLinux.result.exit) << c.name << ": " << onWindows.result.err;
        EXPECT_EQ(onWindows.result.out, onLinux.result.out) << c.name;
        EXPECT_EQ(onWindows.result.err, onLinux.result.err) << c.name;
        EXPECT_EQ(onWindows.wire, onLinux.wire) << c.name;
    }
}

// The read's settings file, with Japanese folder and file names: the name on disk is the
// one given, and the bytes are the Linux program's (CR LF, not CR CR LF).
TEST_F(WineCli, JapaneseFileNamesAndCrLfLinesAsOnLinux)
{
    Put("テスト設定/.keep", "");
    const std::vector<std::string> arguments = {"read", "-o", "テスト設定/設定.csv"};
    const ProgramRun onLinux = RunOn(false, arguments, kNoFault);
    const ProgramRun onWindows = RunOn(true, arguments, kNoFault);
    ASSERT_EQ(onLinux.result.exit, 0) << onLinux.result.err;
    ASSERT_EQ(onWindows.result.exit, 0) << onWindows.result.err;
    const auto written = [&](const char* side) {
        return test::FileText(folder_ / side / fs::u8path("テスト設定/設定.csv"));
    };
    EXPECT_EQ(written("windows"), written("linux"));
    EXPECT_EQ(written("windows"), StartFile());
}

// The demo needs no COM port at all: its unit runs inside the program.
TEST_F(WineCli, DemoReadsTheBuiltInUnit)
{
    const ProgramRun onLinux = RunOn(false, {"--demo", "read"}, kNoFault, false);
    const ProgramRun onWindows = RunOn(true, {"--demo", "read"}, kNoFault, false);
    EXPECT_EQ(onLinux.result.exit, 0) << onLinux.result.err;
    EXPECT_EQ(onWindows.result.exit, 0) << onWindows.result.err;
    EXPECT_EQ(onWindows.result.out, onLinux.result.out);
}

// A strong-motion record measured alike under a Japanese folder's name, its Shift_JIS site
// included, and a record refused alike, with its file, line and reason. (The K-NET form
// runs under Wine in record_test.exe; each run here costs Wine's start.)
TEST_F(WineCli, IntensityOfARecordAsOnLinux)
{
    Put("記録/米子.csv", test::FileText(fs::path(QUIVO_RECORDS_DIR) / "AA06EA01.csv"));
    Put("記録/ragged.csv", " SAMPLING RATE= 100Hz\r\n UNIT  = gal\r\n NS,EW,UD\r\n1,2,3\r\n1,2\r\n");
    for (const char* record : {"記録/米子.csv", "記録/ragged.csv"}) {
        const ProgramRun onLinux = RunOn(false, {"intensity", record}, kNoFault, false);
        const ProgramRun onWindows = RunOn(true, {"intensity", record}, kNoFault, false);
        EXPECT_EQ(onWindows.result.exit, onLinux.result.exit) << record;
        EXPECT_EQ(onWindows.result.out, onLinux.result.out) << record;
        EXPECT_EQ(onWindows.result.err, onLinux.result.err) << record;
    }
}

// Windows users know a port by its COM name and stop a program with Ctrl+C or by closing
// its console window: the Windows program's help speaks of those, and signals and device
// paths stay words of the Linux program's help.
TEST_F(WineCli, HelpNamesComPortsAndCtrlCOnWindowsSignalsOnLinux)
{
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--help"}, {"write", "--help"}}) {
        const ProgramRun onLinux = RunOn(false, arguments, kNoFault, false);
        const ProgramRun onWindows = RunOn(true, arguments, kNoFault, false);
        ASSERT_EQ(onLinux.result.exit, 0) << onLinux.result.err;
        ASSERT_EQ(onWindows.result.exit, 0) << onWindows.result.err;
        const std::string& windowsHelp = onWindows.result.out;
        const std::string& linuxHelp = onLinux.result.out;
        EXPECT_TRUE(Contains(windowsHelp, "-p, --port COM3 ")) << windowsHelp;
        EXPECT_TRUE(Contains(windowsHelp, "[-p COM3")) << windowsHelp;
        EXPECT_TRUE(Contains(windowsHelp, "Ctrl+C")) << windowsHelp;
        EXPECT_TRUE(Contains(windowsHelp, "コンソール ウィンドウを閉じる")) << windowsHelp;
        for (const char* linuxWord : {"SIGINT", "SIGTERM", "SIGHUP", "PATH"})
            EXPECT_FALSE(Contains(windowsHelp, linuxWord)) << linuxWord << " in\n" << windowsHelp;
        EXPECT_TRUE(Contains(linuxHelp, "-p, --port PATH ")) << linuxHelp;
        EXPECT_TRUE(Contains(linuxHelp, "SIGINT/SIGTERM/SIGHUP")) << linuxHelp;
        EXPECT_FALSE(Contains(linuxHelp, "Ctrl+C")) << linuxHelp;
    }
}

}  // namespace
}  // namespace quivo::cli
