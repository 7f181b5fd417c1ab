// The maximum-intensity box and the history list as ShowHistoryReport fills them.
#include <gtest/gtest.h>

#include "panel/headless_panel.h"
#include "panel/history_display.h"

namespace quivo::panel {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Every entry is first marked empty with intensity 255. The given (intensity, relay bits) pairs
// then fill the leading entries in order, so the rest stay empty.
protocol::HistoryReport Report(std::uint8_t maximum, std::vector<std::pair<int, int>> entries)
{
    protocol::HistoryReport report;
    report.maxIntensity = maximum;
    for (auto& entry : report.entries)
        entry.intensity = 255;  // empty
    for (std::size_t k = 0; k < entries.size(); ++k)
        report.entries[k] = {static_cast<std::uint8_t>(entries[k].first), static_cast<std::uint8_t>(entries[k].second)};
    return report;
}

TEST(ShowHistoryReport, MaximumBoxText)
{
    struct Case {
        std::uint8_t maximum;
        const char* text;
    };
    // The box shows the maximum in tenths with a trailing newline, as 45 gives "4.5\n" and 255
    // gives "25.5\n". Anything below 10 shows "--" with no newline.
    for (const Case& c :
         std::vector<Case>{{0, "--"}, {9, "--"}, {10, "1.0\n"}, {45, "4.5\n"}, {79, "7.9\n"}, {255, "25.5\n"}}) {
        HeadlessPanel panel;
        ShowHistoryReport(panel, Report(c.maximum, {}));
        EXPECT_EQ(panel.Text(res::ControlId::MaxIntensityBox), c.text) << int{c.maximum};
    }
}

TEST(ShowHistoryReport, RowsUpToTheFirstEmptyEntry)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> entries;
        Rows rows;
    };
    // By these cases an intensity of 80 ends the rows like 255 does, and nothing after it is
    // shown. Relay bits 1, 2 and 4 show as A, B and C joined by ", ", 0 shows "", and a value with
    // another bit, such as 9, shows as its number.
    const std::vector<Case> cases = {
        {"first entry empty", {{80, 1}, {45, 1}}, {}},
        {"entry after an empty one is not shown", {{45, 1}, {80, 0}, {30, 2}}, {{"1\n", "4.5\n", "A"}}},
        {"intensity 0 shows 0.0", {{0, 0}}, {{"1\n", "0.0\n", ""}}},
        {"intensity 5 shows 0.5", {{5, 4}}, {{"1\n", "0.5\n", "C"}}},
        {"relay sets",
         {{10, 3}, {20, 5}, {30, 6}, {79, 7}},
         {{"1\n", "1.0\n", "A, B"}, {"2\n", "2.0\n", "A, C"}, {"3\n", "3.0\n", "B, C"}, {"4\n", "7.9\n", "A, B, C"}}},
        {"unknown relay bits show the number", {{10, 9}}, {{"1\n", "1.0\n", "9"}}},
    };
    for (const Case& c : cases) {
        HeadlessPanel panel;
        ShowHistoryReport(panel, Report(45, c.entries));
        EXPECT_EQ(panel.Rows(res::ControlId::HistoryList), c.rows) << c.name;
    }
}

TEST(ShowHistoryReport, NineEntriesNeverMore)
{
    HeadlessPanel panel;
    // Nine filled entries give nine rows, numbered from "1\n", so the last row's number column is
    // "9\n".
    ShowHistoryReport(panel,
                      Report(50, {{11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 1}}));
    const Rows rows = panel.Rows(res::ControlId::HistoryList);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[8][0], "9\n");
}

TEST(ShowHistoryReport, SecondReportReplacesAllRows)
{
    HeadlessPanel panel;
    ShowHistoryReport(panel, Report(50, {{11, 1}, {12, 2}, {13, 4}}));
    // The second call must clear the three earlier rows and rewrite the box rather than append.
    ShowHistoryReport(panel, Report(30, {{20, 2}}));
    EXPECT_EQ(panel.Rows(res::ControlId::HistoryList), (Rows{{"1\n", "2.0\n", "B"}}));
    EXPECT_EQ(panel.Text(res::ControlId::MaxIntensityBox), "3.0\n");
}

TEST(ShowHistoryReport, OddRowsAreShaded)
{
    // Shading alternates, starting from the second row at index 1.
    EXPECT_FALSE(IsShadedHistoryRow(0));
    EXPECT_TRUE(IsShadedHistoryRow(1));
    EXPECT_FALSE(IsShadedHistoryRow(2));
    EXPECT_TRUE(IsShadedHistoryRow(3));
}

}  // namespace
}  // namespace quivo::panel
