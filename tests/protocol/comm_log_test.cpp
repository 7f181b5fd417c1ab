// The communication log: the replies byte for byte, emptied by a read, and left alone while
// another writer holds it.
#include "protocol/comm_log.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/process/local_file.h"
#include "tests/support/scratch_folder_test.h"

namespace quivo::protocol {
namespace {

class CommLogTest : public quivo::testing::ScratchFolderTest {
protected:
    static std::string Log() { return Contents(kCommLogName); }
};

// Replies carry CR, LF and any other byte the unit sent: in text mode every LF would gain a
// CR on Windows.
TEST_F(CommLogTest, RepliesAreAppendedByteForByte)
{
    ResetCommLog();
    const std::string replies[] = {"2Dh\r\n>", "19h\n\r>", std::string("\x1A\x00\xFFh>", 5)};
    std::string all;
    for (const std::string& reply : replies) {
        AppendCommLog(reply);
        all += reply;
    }
    EXPECT_EQ(Log(), all);
}

TEST_F(CommLogTest, ResetEmptiesTheLogAndMakesAMissingOne)
{
    ResetCommLog();
    EXPECT_TRUE(std::filesystem::exists(kCommLogName));
    EXPECT_EQ(Log(), "");
    AppendCommLog("2Dh\r\n>");
    ResetCommLog();
    EXPECT_EQ(Log(), "");
    AppendCommLog("0Ah>");
    EXPECT_EQ(Log(), "0Ah>");
}

// A log another writer holds is neither emptied nor written into; the exchange goes on.
TEST_F(CommLogTest, ALogHeldElsewhereIsLeftAsItIs)
{
    AppendCommLog("2Dh\r\n>");
    platform::LocalFile holder;
    ASSERT_EQ(holder.Open(kCommLogName, platform::FileAccess::Read, platform::FileCreation::Existing,
                          platform::FileLinks::Follow),
              0);
    ResetCommLog();
    AppendCommLog("19h\r\n>");
    holder.Close();
    EXPECT_EQ(Log(), "2Dh\r\n>");
}

TEST_F(CommLogTest, AFolderUnderTheLogsNameIsLeftAlone)
{
    std::filesystem::create_directory(kCommLogName);
    ResetCommLog();
    AppendCommLog("2Dh\r\n>");
    EXPECT_TRUE(std::filesystem::is_directory(kCommLogName));
}

}  // namespace
}  // namespace quivo::protocol
