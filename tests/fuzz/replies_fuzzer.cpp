// Whatever bytes come back from the unit, or from a device that only looks like one: the
// parameter reply and the history reply are read exactly as their contracts say, and the
// history report the dialog then shows holds only what the reply supplied.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "panel/headless_panel.h"
#include "panel/history_display.h"
#include "protocol/history_faults.h"
#include "protocol/history_reply.h"
#include "protocol/history_report.h"
#include "protocol/parameter_reply.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using namespace quivo;
using fuzz::Check;

std::string Shown(std::string_view reply)
{
    std::string text;
    for (unsigned char c : reply) {
        if (c >= 0x20 && c < 0x7F) {
            text += static_cast<char>(c);
        } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            text += "\\x";
            text += kHex[c >> 4];
            text += kHex[c & 0xF];
        }
    }
    return text;
}

// The parameter reply by its contract: the leading hexadecimal digits, at most nine; fewer
// than nine must be followed by 'h' or the end of the reply.
void CheckParameterReply(std::string_view reply)
{
    const auto isHex = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    };
    std::size_t digits = 0;
    while (digits < reply.size() && digits < 9 && isHex(reply[digits]))
        ++digits;
    const bool expectedGood = digits == 9 || digits == reply.size() || reply[digits] == 'h';
    std::uint64_t number = 0;
    if (digits > 0)
        std::from_chars(reply.data(), reply.data() + digits, number, 16);
    const std::int32_t expectedValue =
        expectedGood ? static_cast<std::int32_t>(std::min<std::uint64_t>(number, INT32_MAX)) : 0;

    const std::optional<std::int32_t> read = protocol::ParseParameterReply(reply);
    const bool good = read.has_value();
    const std::int32_t value = read.value_or(0);
    Check(good == expectedGood && value == expectedValue, "parameter reply read against its contract",
          Shown(reply) + "\ngot " + (good ? "good " : "bad ") + std::to_string(value) + ", expected " +
              (expectedGood ? "good " : "bad ") + std::to_string(expectedValue));
}

// The history reply by its contract, read differently from the parser: each number kept
// modulo 256 as it is read, which gives the same low 8 bits as any wider accumulation.
struct ExpectedHistory {
    int read = 0;
    protocol::HistoryReport report;
};

ExpectedHistory ReadHistoryByContract(std::string_view reply)
{
    std::size_t at = 0;
    const auto number = [&](std::uint8_t& out) {
        while (at < reply.size() && (reply[at] == ' ' || reply[at] == '\t' || reply[at] == '\r' || reply[at] == '\n'))
            ++at;
        bool negative = false;
        if (at < reply.size() && (reply[at] == '+' || reply[at] == '-'))
            negative = reply[at++] == '-';
        const std::size_t first = at;
        unsigned low = 0;
        while (at < reply.size() && reply[at] >= '0' && reply[at] <= '9')
            low = (low * 10 + static_cast<unsigned>(reply[at++] - '0')) % 256;
        if (at == first)
            return false;
        out = static_cast<std::uint8_t>(negative ? (256 - low) % 256 : low);
        return true;
    };

    ExpectedHistory expected;
    expected.report.maxIntensity = 0;
    for (auto& entry : expected.report.entries)
        entry = {0xFF, 0};
    if (!number(expected.report.maxIntensity))
        return expected;
    expected.read = 1;
    for (auto& entry : expected.report.entries) {
        if (!number(entry.intensity))
            break;
        ++expected.read;
        if (at >= reply.size() || reply[at] != ',')
            break;
        ++at;
        if (!number(entry.relays))
            break;
        ++expected.read;
    }
    return expected;
}

std::string Describe(int read, const protocol::HistoryReport& report)
{
    std::string text = "read " + std::to_string(read) + ": max " + std::to_string(report.maxIntensity);
    for (const auto& entry : report.entries)
        text += " " + std::to_string(entry.intensity) + "," + std::to_string(entry.relays);
    return text;
}

void CheckHistoryReply(std::string_view reply)
{
    // A report left over from an earlier read: nothing of it may survive the next one.
    protocol::HistoryReport report;
    report.maxIntensity = 0x5A;
    for (auto& entry : report.entries)
        entry = {0x33, 0xCC};
    const int read = protocol::ParseHistoryReply(reply, report);

    const ExpectedHistory expected = ReadHistoryByContract(reply);
    bool same = read == expected.read && report.maxIntensity == expected.report.maxIntensity;
    for (std::size_t k = 0; k < report.entries.size(); ++k)
        same = same && report.entries[k].intensity == expected.report.entries[k].intensity &&
               report.entries[k].relays == expected.report.entries[k].relays;
    Check(same, "history reply read against its contract",
          Shown(reply) + "\ngot      " + Describe(read, report) + "\nexpected " +
              Describe(expected.read, expected.report));

    // The dialog shows the entries up to the first empty one, one row of three cells each.
    panel::HeadlessPanel panel;
    panel::ShowHistoryReport(panel, report);
    std::size_t shownEntries = 0;
    while (shownEntries < report.entries.size() && report.entries[shownEntries].intensity <= 79)
        ++shownEntries;
    const auto rows = panel.Rows(res::ControlId::HistoryList);
    Check(rows.size() == shownEntries, "history list rows must be the entries up to the first empty one",
          Describe(read, report));
    for (const auto& row : rows)
        Check(row.size() == 3, "every history row has three cells", Describe(read, report));

    // What the display cannot show is found for any reply: a short one is never whole, and a
    // maximum is rated only when the reply gave one of the scale.
    Check(report.numbersRead == read, "the report keeps how many numbers were read", Describe(read, report));
    const std::vector<protocol::HistoryFault> faults = protocol::HistoryFaults(report);
    Check(protocol::HistoryIsWhole(faults) == (read == protocol::kHistoryReplyNumbers),
          "a reply is whole exactly when it gave all nineteen numbers", Describe(read, report));
    Check(protocol::MaximumIsShown(faults) == (read > 0 && report.maxIntensity <= protocol::kHighestShownIntensity),
          "the maximum is shown exactly when the reply gave one of the scale", Describe(read, report));
    for (const protocol::HistoryFault& fault : faults)
        Check(fault.number >= 0 && fault.number <= 9 && !protocol::HistoryFaultLine(fault).empty(),
              "every fault names its entry and has its line", Describe(read, report));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view reply{reinterpret_cast<const char*>(data), size};
    CheckParameterReply(reply);
    CheckHistoryReply(reply);
    return 0;
}
