// The dialog against the Linux simulated unit on a pseudo-terminal that Wine maps as a COM
// port (tests/wine/sim_on_com_port.sh gives its name in QUIVO_TEST_PORT): a read shows the
// unit's values and history and a write is taken, through the Win32 serial code.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/ui/win32/win32_operation_harness.h"

namespace quivo::operations::testing {
namespace {

using res::ControlId;

TEST(DialogOnComPort, ReadShowsTheUnitAndAWriteIsTaken)
{
    const char* port = std::getenv("QUIVO_TEST_PORT");
    ASSERT_NE(port, nullptr) << "run through tests/wine/sim_on_com_port.sh";
    Win32DialogHarness dialog;
    dialog.Panel().SetItems(ControlId::PortList, {port});
    dialog.Panel().SetSelection(ControlId::PortList, 0);

    dialog.Click(ControlId::DownloadButton);
    ASSERT_EQ(dialog.boxes.shown.size(), 2u);
    EXPECT_EQ(dialog.boxes.shown[1].text, "読み込みが完了しました");
    // The unit answers ASI with 50 (the test's --reply), which the list shows as 5.0.
    EXPECT_EQ(dialog.Panel().Text(ControlId::AIntensityList), "5.0");
    EXPECT_EQ(dialog.Panel().Text(ControlId::MaxIntensityBox), "5.2\n");
    EXPECT_EQ(dialog.Panel().Rows(ControlId::HistoryList),
              (std::vector<std::vector<std::string>>{{"1\n", "5.2\n", "A"}, {"2\n", "3.1\n", "A, B"}}));

    dialog.boxes.shown.clear();
    dialog.Click(ControlId::UploadButton);
    ASSERT_EQ(dialog.boxes.shown.size(), 2u);
    EXPECT_EQ(dialog.boxes.shown[0].text, "装置から読み込んだ設定と同じ値を書き込みます。\n開始しますか?");
    EXPECT_TRUE(dialog.boxes.shown[1].text.starts_with("書き込みが完了しました\n")) << dialog.boxes.shown[1].text;
    EXPECT_FALSE(dialog.PortOpen());
}

}  // namespace
}  // namespace quivo::operations::testing
