// quivo-cli: its command line, and its commands against a simulated unit.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli_options.h"
#include "run_command.h"
#include "simulated_unit.h"

namespace quivo::cli {
namespace {

using namespace std::chrono_literals;

TEST(CliOptions, CommandLines)
{
    struct Case {
        std::vector<std::string> argv;
        bool valid;
    };
    const std::vector<Case> cases = {
        {{"read", "--demo"}, true},
        {{"read", "--port", "/dev/ttyUSB0"}, true},
        {{"write", "a.csv", "--demo"}, true},
        {{"test", "a", "on", "--demo"}, true},
        {{"read"}, false},
        {{"read", "--demo", "--port", "/dev/ttyUSB0"}, false},
        {{"read", "--port"}, false},
        {{"write", "--demo"}, false},
        {{"frobnicate", "--demo"}, false},
        {{"read", "--demo", "--verbose"}, false},
        {{}, false},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto options = ParseCliOptions(c.argv, error);
        EXPECT_EQ(options.has_value(), c.valid) << ::testing::PrintToString(c.argv);
        EXPECT_EQ(error.empty(), c.valid) << ::testing::PrintToString(c.argv);
    }
}

class CliCommands : public ::testing::Test {
protected:
    // Each test in a folder of its own: runs in one folder share their temporary files, and
    // a second run there waits for nobody but fails.
    void SetUp() override
    {
        home_ = std::filesystem::current_path();
        dir_ = home_ / (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".run");
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
        ASSERT_TRUE(unit_.Start());
        unit_.SetParameter("ART", 7700);
        unit_.SetMaxIntensity(45);
        unit_.SetHistory({{45, 5}});
    }

    int Run(std::vector<std::string> argv)
    {
        argv.push_back("--port");
        argv.push_back(unit_.DevicePath());
        std::string error;
        const auto options = ParseCliOptions(argv, error);
        EXPECT_TRUE(options) << error;
        out_.str("");
        status_.str("");
        return RunCommand(*options, out_, status_);
    }

    void TearDown() override
    {
        std::filesystem::current_path(home_);
        std::filesystem::remove_all(dir_);
    }

    std::filesystem::path home_;
    std::filesystem::path dir_;
    sim::SimulatedUnit unit_;
    std::ostringstream out_;
    std::ostringstream status_;
};

TEST_F(CliCommands, ReadPrintsTheUnitsValuesUnconverted)
{
    EXPECT_EQ(Run({"read"}), 0) << status_.str();
    EXPECT_EQ(out_.str(),
              "ASI,45\nBSI,25\nCSI,14\nDSI,25\nESI,10\nAJT,10\nBJT,10\nCJT,10\nART,7700\nBRT,7680\nCRT,7680\n"
              "BZT,7680\nAPR,1\nBPR,0\nCPR,0\nDPR,1\nBZC,1\nmax,4.5\nhistory,1,4.5,A, C\n");
    EXPECT_TRUE(std::filesystem::exists("kv2093.log"));
}

TEST_F(CliCommands, FailuresExitNonZeroWithTheMessage)
{
    unit_.SetFault("ETX", sim::Fault::RefuseAlarm);
    EXPECT_EQ(Run({"read"}), 1);
    EXPECT_TRUE(out_.str().empty());
    EXPECT_EQ(status_.str(), "OnBnClickedButtonDownload: 装置が警報動作中です\n");
}

TEST_F(CliCommands, WriteLoadsAFileChecksItAndStoresIt)
{
    { std::ofstream("cli-write.csv") << "ASI,50\r\nBZT,1280\r\n"; }
    EXPECT_EQ(Run({"write", "cli-write.csv"}), 0) << status_.str();
    EXPECT_EQ(unit_.StoredParameter("ASI"), 50);
    EXPECT_EQ(unit_.StoredParameter("BZT"), 1280);

    { std::ofstream("cli-write.csv") << "ASI,16\r\n"; }
    EXPECT_EQ(Run({"write", "cli-write.csv"}), 1);
    EXPECT_EQ(status_.str(), "インポートが完了しました。\n警告: [A警報リレー]A警報震度はC解除震度より0.5以上大きくして下さい\n");
    EXPECT_EQ(unit_.StoredParameter("ASI"), 50);
    std::filesystem::remove("cli-write.csv");
}

TEST_F(CliCommands, TestSwitchesTheOutput)
{
    EXPECT_EQ(Run({"test", "buzzer", "on"}), 0);
    ASSERT_TRUE(unit_.WaitForReceived("EXIT\r", 2s));
    EXPECT_TRUE(unit_.TestOutputOn('Z'));
    unit_.ClearReceived();
    EXPECT_EQ(Run({"test", "buzzer", "off"}), 0);
    ASSERT_TRUE(unit_.WaitForReceived("EXIT\r", 2s));
    EXPECT_FALSE(unit_.TestOutputOn('Z'));
    EXPECT_EQ(Run({"test", "d", "on"}), 2);
}

}  // namespace
}  // namespace quivo::cli
