// Earthquakes on the simulated unit, read back through the tool's own serial link and
// history query: the maximum and the history row are those the behaviour preview gives
// under the unit's stored parameters.
#include <gtest/gtest.h>

#include <filesystem>

#include "link/serial_port.h"
#include "preview/intensity_course.h"
#include "protocol/command_exchange.h"
#include "protocol/history_query.h"
#include "sim/quake.h"
#include "sim/simulated_unit.h"

namespace quivo::sim {
namespace {

class Quake : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(unit_.Start());
        ASSERT_TRUE(port_.OpenPort(platform::PortConfig{.portName = unit_.DevicePath()}));
        ASSERT_EQ(protocol::EnterPcMode(port_, false), protocol::PcModeEntry::Entered);
    }
    void TearDown() override { port_.ClosePort(); }

    // Set commands over the link; SAVE makes them the stored parameters when asked.
    void Write(std::initializer_list<std::pair<const char*, std::int32_t>> values, bool save)
    {
        for (const auto& [key, value] : values) {
            ASSERT_EQ(protocol::WriteParameter(port_, std::string(key) + " W", value),
                      protocol::CommandAnswer::Confirmed)
                << key;
        }
        if (save) {
            ASSERT_EQ(protocol::SendCommand(port_, "SAVE\r"), protocol::CommandAnswer::Confirmed);
        }
    }

    protocol::HistoryReport Read()
    {
        const std::optional<protocol::HistoryReport> report = protocol::ReadHistory(port_);
        EXPECT_TRUE(report.has_value());
        return report.value_or(protocol::HistoryReport{});
    }

    static const preview::IntensityCourse& Course(const char* name) { return *preview::FindBuiltInCourse(name); }

    SimulatedUnit unit_;
    link::SerialPort port_;
};

// 短く強い揺れ reaches 6.0 and falls to 0.3: A at 4.5 switches on; B at 2.5 and C after
// A (released at 1.4) too once they are used.
TEST_F(Quake, ARowWithTheRelaysOfTheStoredParameters)
{
    unit_.SetMaxIntensity(52);
    unit_.SetHistory({{52, 1}});
    ASSERT_EQ(unit_.PlayQuake(Course("短く強い揺れ")), "");
    protocol::HistoryReport report = Read();
    EXPECT_EQ(report.maxIntensity, 60);
    EXPECT_EQ(report.entries[0].intensity, 60);
    EXPECT_EQ(report.entries[0].relays, 0b001);
    EXPECT_EQ(report.entries[1].intensity, 52);

    Write({{"BPR", 1}, {"CPR", 1}}, true);
    ASSERT_EQ(unit_.PlayQuake(Course("短く強い揺れ")), "");
    report = Read();
    EXPECT_EQ(report.entries[0].relays, 0b111);
    EXPECT_EQ(report.entries[1].relays, 0b001);
}

TEST_F(Quake, WorkingParametersNotSavedDoNotCount)
{
    Write({{"APR", 0}}, false);
    ASSERT_EQ(unit_.PlayQuake(Course("短く強い揺れ")), "");
    EXPECT_EQ(Read().entries[0].relays, 0b001);
}

TEST_F(Quake, ASmallerQuakeKeepsTheMaximumAndNineRowsAtMost)
{
    unit_.SetMaxIntensity(70);
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(unit_.PlayQuake(Course("長く続く弱めの揺れ")), "");
    const protocol::HistoryReport report = Read();
    EXPECT_EQ(report.maxIntensity, 70);
    for (const protocol::HistoryEntry& entry : report.entries) {
        EXPECT_EQ(entry.intensity, 36);
        EXPECT_EQ(entry.relays, 0);  // A at 4.5 is never reached
    }
}

TEST_F(Quake, StoredValuesThePanelCannotShowChangeNothing)
{
    Write({{"AJT", 15}}, true);
    unit_.SetHistory({{52, 1}});
    EXPECT_NE(unit_.PlayQuake(Course("本震と余震")), "");
    EXPECT_EQ(unit_.History(), (std::vector<std::pair<int, int>>{{52, 1}}));
}

TEST(QuakeCourse, IsABuiltInNameOrAFile)
{
    preview::IntensityCourse course;
    std::string error;
    ASSERT_TRUE(FindQuakeCourse("本震と余震", course, error));
    EXPECT_EQ(course.name, "本震と余震");
    EXPECT_FALSE(FindQuakeCourse("no-such-course.csv", course, error));
    EXPECT_EQ(error.rfind("no-such-course.csv: ", 0), 0u) << error;
}

}  // namespace
}  // namespace quivo::sim
