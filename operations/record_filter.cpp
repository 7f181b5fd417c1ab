// Which records of the work record a listing shows.
#include "operations/record_filter.h"

#include <chrono>
#include <optional>

namespace quivo::operations {
namespace {

// The number of exactly `digits` decimal digits at `text`'s start; nullopt for anything else.
std::optional<int> Digits(std::string_view text, std::size_t digits)
{
    if (text.size() != digits)
        return std::nullopt;
    int number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return number;
}

}  // namespace

bool RecordMatches(const WorkRecord& record, const RecordFilter& filter)
{
    // A record's time starts with its local date: "2026-12-15T19:44:29+09:00".
    const bool dateMatches =
        filter.date.empty() || (record.time.size() > filter.date.size() && record.time.starts_with(filter.date) &&
                                record.time[filter.date.size()] == 'T');
    return dateMatches && (filter.job.empty() || record.job == filter.job) &&
           (filter.port.empty() || record.port.name == filter.port);
}

bool IsCalendarDate(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    const std::optional<int> year = Digits(text.substr(0, 4), 4);
    const std::optional<int> month = Digits(text.substr(5, 2), 2);
    const std::optional<int> day = Digits(text.substr(8, 2), 2);
    if (!year || !month || !day)
        return false;
    return std::chrono::year_month_day(std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                       std::chrono::day(static_cast<unsigned>(*day)))
        .ok();
}

std::string DateFault(std::string_view text)
{
    if (text.empty() || IsCalendarDate(text))
        return {};
    return "日付 " + std::string(text) + " はありません。年-月-日 の形 (2026-12-17) で入力してください";
}

}  // namespace quivo::operations
