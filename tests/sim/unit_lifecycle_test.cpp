// Recording of received bytes, prompt stopping, restarts and the stored-parameter file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/sim/simulated_unit_fixture.h"

namespace quivo::sim {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::OpenLineClient;

class UnitRecordingTest : public test::UnitOnLineTest {};

std::size_t CountEntries(const std::filesystem::path& directory)
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory)) {
        ++count;
    }
    return count;
}

TEST_P(UnitRecordingTest, RecordsEveryByteWithTheMomentItArrived)
{
    EnterPcMode();
    const auto beforeSecond = Clock::now();
    EXPECT_EQ(Exchange("ASI R\r\n"), "2Dh\r\n>");
    EXPECT_TRUE(unit_.WaitForReceived("\r\n", 10s));
    const auto received = unit_.Received();
    ASSERT_EQ(received.size(), 8u);
    EXPECT_EQ(unit_.ReceivedText(),
              "\x03"
              "ASI R\r\n");
    // The pause between handshake and command is visible in the time stamps.
    EXPECT_LT(received[0].at, beforeSecond);
    EXPECT_GE(received[1].at, beforeSecond);
    for (std::size_t i = 1; i < received.size(); ++i)
        EXPECT_GE(received[i].at, received[i - 1].at);
}

TEST_P(UnitRecordingTest, SplitsReceivedCommandsLikeTheUnitDoes)
{
    client_->Send(
        "\x03"
        "ASI W 3\r\r\nHIST\rEXIT\r"
        "DE");
    EXPECT_TRUE(unit_.WaitForReceived("DE", 10s));
    EXPECT_EQ(unit_.ReceivedCommands(), (std::vector<std::string>{"\x03", "ASI W 3", "HIST", "EXIT"}));
}

TEST_P(UnitRecordingTest, WaitEndsFalseAtItsDeadlineAndClearForgets)
{
    EXPECT_FALSE(unit_.WaitForReceived("never", 20ms));
    client_->Send("ABC");
    EXPECT_TRUE(unit_.WaitForReceived("ABC", 10s));
    unit_.ClearReceived();
    EXPECT_TRUE(unit_.Received().empty());
    EXPECT_TRUE(unit_.ReceivedText().empty());
    EXPECT_TRUE(unit_.ReceivedCommands().empty());
}

TEST_P(UnitRecordingTest, WaitWakesWhenBytesArriveFromAnotherThread)
{
    std::thread sender([this] { client_->Send("\x03"); });
    EXPECT_TRUE(unit_.WaitForReceived("\x03", 10s));
    sender.join();
}

// A unit that runs for days (quivo-sim) holds no more of what it received than its record
// has yet to write, and nothing without a record; it answers all the same.
TEST_P(UnitRecordingTest, HoldsOnlyTheReceivedBytesItIsAskedToKeep)
{
    unit_.KeepReceived(ReceivedKeeping::Nothing);
    EnterPcMode();
    for (int read = 0; read < 200; ++read)
        ASSERT_EQ(Exchange("ASI R\r"), "2Dh\r\n>");
    EXPECT_EQ(unit_.KeptReceivedCount(), 0u);

    unit_.KeepReceived(ReceivedKeeping::UntilTaken);
    EXPECT_EQ(Exchange("ASI R\r"), "2Dh\r\n>");
    EXPECT_EQ(Exchange("BSI R\r"), "19h\r\n>");
    EXPECT_EQ(unit_.KeptReceivedCount(), 12u);
    EXPECT_EQ(unit_.TakeReceived(1s), "ASI R\rBSI R\r");
    EXPECT_EQ(unit_.KeptReceivedCount(), 0u);
    EXPECT_EQ(unit_.TakeReceived(20ms), "");
    EXPECT_EQ(Exchange("HIST\r").back(), '>');
    EXPECT_EQ(unit_.TakeReceived(1s), "HIST\r");
}

// Stop must not wait for a late answer or for a client that does not read a flood.
TEST_P(UnitRecordingTest, StopIsPromptWithOutputPendingAndTheClientSeesTheLineDie)
{
    EnterPcMode();
    unit_.SetFault("ASI R", Fault::Late, 10s);
    unit_.SetFault("BSI R", Fault::Flood);
    client_->Send("ASI R\rBSI R\rBSI R\rBSI R\r");
    EXPECT_TRUE(unit_.WaitForReceived("BSI R\rBSI R\rBSI R\r", 10s));
    const auto start = Clock::now();
    unit_.Stop();
    EXPECT_LT(Clock::now() - start, 1s);
    EXPECT_TRUE(client_->WaitForHangUp());
    unit_.Stop();
}

TEST_P(UnitRecordingTest, StartsAgainOnAFreshLineAfterStop)
{
    EnterPcMode();
    unit_.Stop();
    client_.reset();
    ASSERT_TRUE(unit_.Start(line_));
    const auto client = OpenClient();
    ASSERT_TRUE(client->IsOpen());
    client->Send("BZC R\r");
    EXPECT_EQ(client->ReadUntilEndsWith(">"), "1h\r\n>");
}

INSTANTIATE_TEST_SUITE_P(Lines, UnitRecordingTest, ::testing::ValuesIn(test::TestedLines()), test::LineTestName);

class StateFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test program's own working folder; tests running side by side differ in name.
        directory_ = std::filesystem::current_path() /
                     (std::string("state-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
        path_ = (directory_ / "unit.state").string();
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    // Runs one session on a unit using the state file: handshake, the commands, their answers.
    void RunSession(SimulatedUnit& unit, std::initializer_list<const char*> commands)
    {
        ASSERT_TRUE(unit.Start());
        const auto client = OpenLineClient(DefaultLine(), unit.DevicePath());
        client->Send("\x03");
        ASSERT_EQ(client->ReadAtLeast(2), "$>");
        for (const char* command : commands) {
            client->Send(command);
            EXPECT_EQ(client->ReadUntilEndsWith(">"), "OK\r\n>") << command;
        }
    }

    std::filesystem::path directory_;
    std::string path_;
};

TEST_F(StateFileTest, SavedParametersSurviveARestartAndUnsavedOnesDoNot)
{
    {
        SimulatedUnit unit(path_);
        RunSession(unit, {"ASI W 61\r", "ART W 320\r", "SAVE\r", "BSI W 40\r"});
    }
    SimulatedUnit restarted(path_);
    EXPECT_EQ(restarted.StoredParameter("ASI"), 61);
    EXPECT_EQ(restarted.Parameter("ASI"), 61);
    EXPECT_EQ(restarted.Parameter("ART"), 320);
    EXPECT_EQ(restarted.Parameter("BSI"), 25);
    // The file was replaced by a rename: no temporary file is left beside it.
    EXPECT_EQ(CountEntries(directory_), 1u);
}

// A name outside ASCII reaches the system as the same name (not as bytes read in another
// code page), and saving replaces the file that is already there.
TEST_F(StateFileTest, SaveReplacesTheFileUnderANameOutsideAscii)
{
    const std::u8string name = u8"設定.state";
    const std::filesystem::path file = directory_ / name;
    const std::u8string utf8 = file.u8string();
    std::ofstream(file, std::ios::binary) << "ASI,70\n";
    {
        SimulatedUnit unit(std::string(utf8.begin(), utf8.end()));
        EXPECT_EQ(unit.Parameter("ASI"), 70);
        RunSession(unit, {"ASI W 61\r", "SAVE\r"});
    }
    std::ifstream saved(file, std::ios::binary);
    std::string first;
    std::getline(saved, first);
    EXPECT_EQ(first, "ASI,61");
    ASSERT_EQ(CountEntries(directory_), 1u);
    EXPECT_TRUE(std::filesystem::directory_iterator(directory_)->path().filename().u8string() == name);
}

TEST_F(StateFileTest, MissingFileGivesStartValuesAndDamagedLinesAreSkipped)
{
    EXPECT_EQ(SimulatedUnit(path_).StoredParameter("ASI"), 45);
    std::ofstream(path_, std::ios::binary) << "ASI,70\nBSI,abc\nnonsense\nXYZ,5\nCSI,12\r\n";
    SimulatedUnit unit(path_);
    EXPECT_EQ(unit.Parameter("ASI"), 70);
    EXPECT_EQ(unit.Parameter("BSI"), 25);
    EXPECT_EQ(unit.Parameter("CSI"), 12);
    EXPECT_EQ(unit.Parameter("BZC"), 1);
}

TEST_F(StateFileTest, SaveThatCannotWriteTheFileAnswersNg)
{
    SimulatedUnit unit((directory_ / "missing" / "unit.state").string());
    ASSERT_TRUE(unit.Start());
    const auto client = OpenLineClient(DefaultLine(), unit.DevicePath());
    client->Send("\x03");
    ASSERT_EQ(client->ReadAtLeast(2), "$>");
    client->Send("ASI W 50\rSAVE\r");
    EXPECT_EQ(client->ReadUntilEndsWith("NG\r\n>"), "OK\r\n>NG\r\n>");
    EXPECT_EQ(unit.StoredParameter("ASI"), 50);
}

}  // namespace
}  // namespace quivo::sim
