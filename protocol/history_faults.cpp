// The values of a history report that the box and the list cannot show as the unit gave them.
#include "protocol/history_faults.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "protocol/history_rows.h"

namespace quivo::protocol {
namespace {


// The number of entries the report's fixed array holds, used to keep the loop over supplied
// entries inside it.
constexpr int kEntries = static_cast<int>(std::tuple_size_v<decltype(HistoryReport::entries)>);

bool Shown(const HistoryEntry& entry)
{
    return entry.intensity <= kHighestShownIntensity;
}

// The rows the list shows: the entries before the first one above 7.9.
int ShownRows(const HistoryReport& report)
{
    // The count stops at the first entry above kHighestShownIntensity; when no entry is above it,
    // every entry is a row.
    const auto end = std::find_if_not(report.entries.begin(), report.entries.end(), Shown);
    return static_cast<int>(end - report.entries.begin());
}

// Entries whose relay sets came; one more has its intensity when the reply ended after it.
int WholeEntries(const HistoryReport& report)
{
    // Whole entries are counted from the numbers after the first, two per entry. For example, 6
    // numbers give 5 / 2 = 2, and 1 number gives 0.
    return std::max(report.numbersRead - 1, 0) / 2;
}

std::string EntryName(const HistoryFault& fault)
{
    return "履歴 " + std::to_string(fault.number) + " (最大震度 " + TenthsText(fault.intensity);
}

std::optional<HistoryFaultKind> EntryFault(const HistoryEntry& entry, int k, int rows, int whole)
{
    // At or after the entry that ends the list, an intensity of the scale or an operated relay
    // is an event the unit keeps, not an empty entry.
    if (k >= rows)
        return Shown(entry) || entry.relays != 0 ? std::optional(HistoryFaultKind::EventHidden) : std::nullopt;
    // Only the entry at index `whole` can have its intensity without its relays, and this happens
    // only when the reply ended after that intensity.
    if (k == whole)
        return HistoryFaultKind::RelaysMissing;
    // The relay value indexes RelaySetLabels, so a value at or past its size has no label to show.
    if (entry.relays >= RelaySetLabels.size())
        return HistoryFaultKind::RelaysUnknown;
    return std::nullopt;
}

void AddEntryFaults(const HistoryReport& report, std::vector<HistoryFault>& faults)
{
    const int rows = ShownRows(report);
    const int whole = WholeEntries(report);
    // An even count of 2 or more means one entry's intensity came alone. With 6 numbers, whole is
    // 2 and supplied is 3, so entry 3 is checked as RelaysMissing.
    const bool intensityAlone = report.numbersRead >= 2 && report.numbersRead % 2 == 0;
    const int supplied = std::min(whole + (intensityAlone ? 1 : 0), kEntries);
    for (int k = 0; k < supplied; ++k) {
        const HistoryEntry& entry = report.entries[static_cast<std::size_t>(k)];
        if (const auto kind = EntryFault(entry, k, rows, whole))
            faults.push_back({*kind, k + 1, entry.intensity, entry.relays, rows});
    }
}

}  // namespace

std::vector<HistoryFault> HistoryFaults(const HistoryReport& report)
{
    if (report.numbersRead <= 0)
        return {{HistoryFaultKind::NothingReplied}};
    std::vector<HistoryFault> faults;
    if (report.numbersRead < protocol::kHistoryReplyNumbers)
        faults.push_back({HistoryFaultKind::ShortReply, 0, 0, 0, WholeEntries(report)});
    if (report.maxIntensity > kHighestShownIntensity)
        faults.push_back({HistoryFaultKind::MaximumAboveScale, 0, report.maxIntensity});
    AddEntryFaults(report, faults);
    return faults;
}

std::string HistoryFaultLine(const HistoryFault& fault)
{
    switch (fault.kind) {
    case HistoryFaultKind::NothingReplied:
        return "計測最大震度と履歴: 応答に数値がありません (ダイアログは計測最大震度を -- 、履歴を空と表示します)";
    case HistoryFaultKind::MaximumAboveScale:
        return "計測最大震度 " + std::to_string(fault.intensity) + ": ダイアログでは表示できない値です (ダイアログは " +
               TenthsText(fault.intensity) + " と表示しますが、震度は 7.9 までです)";
    case HistoryFaultKind::ShortReply:
        return "履歴: 応答にあったのは 9 件中 " + std::to_string(fault.count) +
               " 件だけです (ダイアログの履歴は応答が終わったところで終わります)";
    case HistoryFaultKind::RelaysMissing:
        return EntryName(fault) + "): 動作履歴が応答にありません (ダイアログの動作履歴は空欄です)";
    case HistoryFaultKind::RelaysUnknown:
        return EntryName(fault) + ") の動作履歴 " + std::to_string(fault.relays) +
               ": ダイアログでは表示できない値です (ダイアログの動作履歴は A, B, C の組み合わせです)";
    case HistoryFaultKind::EventHidden:
        return EntryName(fault) + ", 動作履歴 " + RelaySetLabel(fault.relays) +
               "): ダイアログでは表示されない履歴です (ダイアログの履歴は " + std::to_string(fault.count) +
               " 件で終わります)";
    }
    // Reached only for a kind outside the enumerators, which then gives an empty line.
    return {};
}

bool HistoryIsWhole(const std::vector<HistoryFault>& faults)
{
    // The history is whole unless nothing came at all or the reply stopped short.
    return std::none_of(faults.begin(), faults.end(), [](const HistoryFault& fault) {
        return fault.kind == HistoryFaultKind::NothingReplied || fault.kind == HistoryFaultKind::ShortReply;
    });
}

bool MaximumIsShown(const std::vector<HistoryFault>& faults)
{
    // The maximum is shown as given unless nothing came or it lies above the scale the dialog can
    // show.
    return std::none_of(faults.begin(), faults.end(), [](const HistoryFault& fault) {
        return fault.kind == HistoryFaultKind::NothingReplied || fault.kind == HistoryFaultKind::MaximumAboveScale;
    });
}

}  // namespace quivo::protocol
