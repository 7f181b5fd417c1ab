// The values of the unit's history reply that the box and the list cannot show, found
// from the reply as the tool reads it.
#include "protocol/history_faults.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "protocol/history_reply.h"

namespace quivo::protocol {
namespace {

using Kind = HistoryFaultKind;

// Nine entries, the ones given and then empty ones as the unit sends them.
std::string Reply(const std::string& maximum, std::vector<std::string> entries)
{
    // The maximum, then the entries padded to nine with the empty "255,0", then the prompt. For
    // example, Reply("52", {"52,1"}) gives "52\r\n52,1\r\n", eight "255,0\r\n" lines and ">".
    std::string reply = maximum + "\r\n";
    // resize also cuts a list longer than nine down to nine, so every reply built here has exactly
    // nine entries.
    entries.resize(9, "255,0");
    for (const std::string& entry : entries)
        reply += entry + "\r\n";
    return reply + ">";
}

// Only kind and number are kept, so whole fault lists compare with one EXPECT_EQ whatever else a
// fault carries.
std::vector<std::pair<Kind, int>> KindsAndNumbers(const std::vector<HistoryFault>& faults)
{
    std::vector<std::pair<Kind, int>> found;
    for (const HistoryFault& fault : faults)
        found.emplace_back(fault.kind, fault.number);
    return found;
}

// Each reply is parsed with ParseHistoryReply and then judged by HistoryFaults. Number 0 marks a
// fault of the maximum or of the reply as a whole; a positive number is the entry's 1-based
// position.
TEST(HistoryFaults, OfReplies)
{
    struct Case {
        const char* name;
        std::string reply;
        std::vector<std::pair<Kind, int>> faults;
        // False for a maximum of -1 (stored as 255) or 80, i.e. 8.0 against a scale ending at 7.9,
        // and for a reply with no numbers.
        bool maximumShown;
        // In these cases it is false exactly where ShortReply or NothingReplied appears.
        bool whole;
    };
    // Relays are A, B and C as 1, 2 and 4, so 9 is beyond them. After an empty entry, or an entry
    // of -1 or 8.0, the dialog's list ends, so each later event is EventHidden. An entry of -1
    // with relays set is itself hidden, as is the 38,3 after it.
    const Case cases[] = {
        {"three events", Reply("52", {"52,1", "38,3", "27,4"}), {}, true, true},
        {"nine events", Reply("79", {"79,7", "1,0", "2,1", "3,2", "4,3", "5,4", "6,5", "7,6", "0,7"}), {}, true, true},
        {"a maximum below 1.0 is the box's --", Reply("5", {}), {}, true, true},
        {"maximum -1", Reply("-1", {"52,1"}), {{Kind::MaximumAboveScale, 0}}, false, true},
        {"maximum 80", Reply("80", {}), {{Kind::MaximumAboveScale, 0}}, false, true},
        {"one of nine entries", "52\r\n52,1\r\n>", {{Kind::ShortReply, 0}}, true, false},
        {"the maximum alone", "52\r\n>", {{Kind::ShortReply, 0}}, true, false},
        {"nothing readable", "E>", {{Kind::NothingReplied, 0}}, false, false},
        {"an intensity without its relays",
         "52\r\n52,1\r\n38>",
         {{Kind::ShortReply, 0}, {Kind::RelaysMissing, 2}},
         true,
         false},
        {"a relay set beyond A, B and C", Reply("52", {"52,1", "38,9"}), {{Kind::RelaysUnknown, 2}}, true, true},
        {"an event after an empty entry", Reply("52", {"52,1", "255,0", "38,3"}), {{Kind::EventHidden, 3}}, true, true},
        {"an entry of -1 whose relays operated",
         Reply("52", {"-1,1", "38,3"}),
         {{Kind::EventHidden, 1}, {Kind::EventHidden, 2}},
         true,
         true},
        {"an intensity of 8.0 ends the list, the events after it are hidden",
         Reply("80", {"52,1", "80,0", "60,3"}),
         {{Kind::MaximumAboveScale, 0}, {Kind::EventHidden, 3}},
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh report per case, so nothing from the previous reply leaks into this one.
        protocol::HistoryReport report;
        protocol::ParseHistoryReply(c.reply, report);
        const std::vector<HistoryFault> faults = HistoryFaults(report);
        EXPECT_EQ(KindsAndNumbers(faults), c.faults);
        EXPECT_EQ(MaximumIsShown(faults), c.maximumShown);
        EXPECT_EQ(HistoryIsWhole(faults), c.whole);
    }
}

// A report made by hand (the work record's, a test's) is taken as a whole reply.
TEST(HistoryFaults, AReportOfAllNineteenNumbersIsWhole)
{
    // A default HistoryReport yields no faults, so a report not made from a reply counts as whole
    // with its maximum shown.
    EXPECT_TRUE(HistoryFaults(protocol::HistoryReport{}).empty());
}

TEST(HistoryFaults, EachLineNamesTheValueAndWhatTheDialogShows)
{
    // Each reply's lines come from HistoryFaultLine in the order HistoryFaults returns them. An
    // empty reply gives one line for the maximum and the history together. In the third case, 9 is
    // unknown at entry 2, and the empty entry 3 ends the list at two, so entry 4 (6.0, relays 5 =
    // A, C) is hidden.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {Reply("-1", {}),
         {"計測最大震度 255: ダイアログでは表示できない値です (ダイアログは 25.5 と表示しますが、震度は 7.9 "
          "までです)"}},
        {"52\r\n52,1\r\n38>",
         {"履歴: 応答にあったのは 9 件中 1 件だけです (ダイアログの履歴は応答が終わったところで終わります)",
          "履歴 2 (最大震度 3.8): 動作履歴が応答にありません (ダイアログの動作履歴は空欄です)"}},
        {Reply("52", {"52,1", "38,9", "255,0", "60,5"}),
         {"履歴 2 (最大震度 3.8) の動作履歴 9: ダイアログでは表示できない値です (ダイアログの動作履歴は A, B, C "
          "の組み合わせです)",
          "履歴 4 (最大震度 6.0, 動作履歴 A, C): ダイアログでは表示されない履歴です (ダイアログの履歴は 2 "
          "件で終わります)"}},
        {"", {"計測最大震度と履歴: 応答に数値がありません (ダイアログは計測最大震度を -- 、履歴を空と表示します)"}},
    };
    for (const auto& [reply, lines] : cases) {
        SCOPED_TRACE(reply);
        protocol::HistoryReport report;
        protocol::ParseHistoryReply(reply, report);
        std::vector<std::string> made;
        for (const HistoryFault& fault : HistoryFaults(report))
            made.push_back(HistoryFaultLine(fault));
        EXPECT_EQ(made, lines);
    }
}

}  // namespace
}  // namespace quivo::protocol
