// A unit's life leaves no descriptor and no thread behind, on either line (the process's
// descriptors and threads are counted in /proc).
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <thread>

#include "tests/sim/simulated_unit_fixture.h"

namespace quivo::sim {
namespace {

std::size_t CountEntries(const char* directory)
{
    const std::filesystem::directory_iterator entries(directory);
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

class UnitResourcesTest : public ::testing::TestWithParam<Line> {};

TEST_P(UnitResourcesTest, LeavesNoDescriptorOrThreadBehind)
{
    // A sanitizer runtime starts a helper thread with the first thread; let that happen first.
    std::thread([] {}).join();
    const auto descriptors = CountEntries("/proc/self/fd");
    const auto threads = CountEntries("/proc/self/task");
    {
        SimulatedUnit unit;
        ASSERT_TRUE(unit.Start(GetParam()));
        const auto client = test::OpenLineClient(GetParam(), unit.DevicePath());
        client->Send("\x03");
        EXPECT_EQ(client->ReadAtLeast(2), "$>");
        unit.SetFault("ASI R", Fault::HangUp);
        client->Send("ASI R\r");
        EXPECT_TRUE(client->WaitForHangUp());
        unit.Stop();
        ASSERT_TRUE(unit.Start(GetParam()));
    }
    EXPECT_EQ(CountEntries("/proc/self/fd"), descriptors);
    EXPECT_EQ(CountEntries("/proc/self/task"), threads);
}

INSTANTIATE_TEST_SUITE_P(Lines, UnitResourcesTest, ::testing::ValuesIn(test::TestedLines()), test::LineTestName);

}  // namespace
}  // namespace quivo::sim
