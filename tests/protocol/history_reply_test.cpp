// Reading the history reply: the scan rules, truncation to 8 bits, short and long replies.
#include "protocol/history_reply.h"

#include <gtest/gtest.h>

#include <vector>

namespace quivo::protocol {
namespace {

// The expected count of numbers read, the maximum and the leading entries.
struct Expected {
    int read;
    int maxIntensity;
    std::vector<std::pair<int, int>> entries;  // the first entries; the rest must be empty
};

void ExpectReport(const HistoryReport& report, const Expected& expected)
{
    EXPECT_EQ(report.maxIntensity, expected.maxIntensity);
    for (std::size_t k = 0; k < report.entries.size(); ++k) {
        SCOPED_TRACE(k);
        // Slots past the expected ones must hold the empty 255,0, which shows the parser
        // overwrites all of them.
        const auto want = k < expected.entries.size() ? expected.entries[k] : std::pair{255, 0};
        EXPECT_EQ(report.entries[k].intensity, want.first);
        EXPECT_EQ(report.entries[k].relays, want.second);
    }
}

// One maximum and nine pairs make 19 numbers. The last pair's 99 is above 79 but is still stored
// as read.
const std::string kNinePairs =
    "45\r\n45, 1\r\n38, 3\r\n30, 7\r\n22, 0\r\n79, 2\r\n10, 4\r\n11, 5\r\n12, 6\r\n99, 0\r\n>";

TEST(ParseHistoryReply, Replies)
{
    const std::vector<std::pair<int, int>> nine = {{45, 1}, {38, 3}, {30, 7}, {22, 0}, {79, 2},
                                                   {10, 4}, {11, 5}, {12, 6}, {99, 0}};
    struct Case {
        const char* name;
        std::string reply;
        Expected expected;
    };
    // Only the low 8 bits are kept: 300 gives 44, -1 gives 255, 257 gives 1, and 4294967596 (2^32
    // + 300) gives 44. A space before a comma stops the scan after two numbers, leaving that
    // entry's relays at 0.
    const Case cases[] = {
        {"one number or pair per line", kNinePairs, {19, 45, nine}},
        {"pairs on one line", "45 45,1 38,3 30,7 22,0 79,2 10,4 11,5 12,6 99,0>", {19, 45, nine}},
        {"more than nine pairs", "45\r45,1\r38,3\r30,7\r22,0\r79,2\r10,4\r11,5\r12,6\r99,0\r70,1\r>", {19, 45, nine}},
        {"low 8 bits of large and negative numbers", "300\r-1, 257\r>", {3, 44, {{255, 1}}}},
        {"ends right after the third number", "45\r45, 1>", {3, 45, {{45, 1}}}},
        {"comma after a space is a misfit", "45\r45 , 1\r38, 3\r>", {2, 45, {{45, 0}}}},
        {"a number beyond 32 bits keeps its low 8 bits", "4294967596\r>", {1, 44, {}}},
        {"nothing readable", "E>", {0, 0, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryReport report;
        // The report is pre-filled with 77 and {5,5} so the checks prove the parser resets every
        // field, even when it reads nothing, as "E>" does.
        report.maxIntensity = 77;
        report.entries.fill(HistoryEntry{5, 5});
        // The return value and numbersRead must agree.
        EXPECT_EQ(ParseHistoryReply(c.reply, report), c.expected.read);
        EXPECT_EQ(report.numbersRead, c.expected.read);
        ExpectReport(report, c.expected);
    }
}

}  // namespace
}  // namespace quivo::protocol
