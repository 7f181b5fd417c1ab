// The rules of the option values that are dates and times.
#include "cli/option_values.h"

#include <charconv>
#include <chrono>

#include "report/report_time.h"

namespace quivo::cli {
namespace {

// "YYYY-MM-DD": the form of the record's times, whether or not the calendar has the day.
bool HasDateForm(std::string_view text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

int Number(std::string_view digits)
{
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

bool IsCalendarDay(std::string_view date)
{
    const std::chrono::year_month_day day{std::chrono::year(Number(date.substr(0, 4))) /
                                          std::chrono::month(static_cast<unsigned>(Number(date.substr(5, 2)))) /
                                          std::chrono::day(static_cast<unsigned>(Number(date.substr(8, 2))))};
    return day.ok();
}

std::string NoSuchDay(std::string_view option, const std::string& value)
{
    return std::string(option) + " には実在する日付を指定してください: " + value;
}

}  // namespace

std::string DateFault(std::string_view option, const std::string& value)
{
    if (!HasDateForm(value))
        return std::string(option) + " には日付を YYYY-MM-DD で指定してください: " + value;
    return IsCalendarDay(value) ? std::string() : NoSuchDay(option, value);
}

std::string SinceFault(std::string_view option, const std::string& value)
{
    if (HasDateForm(value))
        return IsCalendarDay(value) ? std::string() : NoSuchDay(option, value);
    if (report::SecondsOfTime(value))
        return {};
    return std::string(option) +
           " には日付を YYYY-MM-DD で、または日時を YYYY-MM-DDTHH:MM[:SS] (後に +09:00 などの時差を付けてもよい) "
           "で指定してください: " +
           value;
}

std::string SinceTime(const std::string& since)
{
    // A time without an offset is one of this computer's local time.
    return HasDateForm(since) ? since + "T00:00:00" : since;
}

}  // namespace quivo::cli
