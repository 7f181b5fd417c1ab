// Times as the work record writes them.
#include "report/report_time.h"

#include "operations/record_time.h"

#include <charconv>
#include <chrono>
#include <ctime>

namespace quivo::report {
namespace {

using std::chrono::sys_days;

std::int64_t DaysOf(int year, int month, int day)
{
    // Days since 1970-01-01 in the civil calendar; for example, 1970, 1, 2 gives 1.
    return sys_days(std::chrono::year(year) / month / day).time_since_epoch().count();
}

// The broken-down time taken as UTC; with the offset it was written with, the instant.
std::int64_t SecondsAsUtc(const std::tm& time)
{
    // tm counts years from 1900 and months from 0, hence the +1900 and +1; no time zone enters.
    // For example, 1970-01-02 00:01:00 gives 86460.
    return DaysOf(time.tm_year + 1900, time.tm_mon + 1, time.tm_mday) * 86400 + time.tm_hour * 3600 + time.tm_min * 60 +
           time.tm_sec;
}

// Reads a number of exactly `width` digits at `at`, moving past it.
std::optional<int> Digits(std::string_view text, std::size_t& at, std::size_t width)
{
    // Not enough characters left: nothing is read and `at` stays where it was.
    if (at + width > text.size())
        return std::nullopt;
    int value = 0;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + width, value);
    // from_chars would accept a leading '-', so both signs are refused here. The end check refuses
    // a short number, so "1a" at width 2 fails.
    if (error != std::errc() || end != first + width || *first == '+' || *first == '-')
        return std::nullopt;
    at += width;
    return value;
}

bool Take(std::string_view text, std::size_t& at, std::string_view choices)
{
    // Takes one character only when it is one of `choices`; otherwise `at` does not move.
    if (at >= text.size() || choices.find(text[at]) == std::string_view::npos)
        return false;
    ++at;
    return true;
}

// The date and time at the start of a record's time: "YYYY-MM-DDTHH:MM[:SS]", a space
// standing for the "T" if need be; `at` then stands past them.
struct TimeFields {
    int year, month, day, hour, minute, second;
};

std::optional<TimeFields> FieldsOf(std::string_view text, std::size_t& at)
{
    // All fields are read in turn and checked together. A failed read leaves `at` in place, so the
    // later reads fail too or read from the wrong place, and either way the check below refuses
    // the text.
    const auto year = Digits(text, at, 4);
    const bool dash1 = Take(text, at, "-");
    const auto month = Digits(text, at, 2);
    const bool dash2 = Take(text, at, "-");
    const auto day = Digits(text, at, 2);
    const bool separator = Take(text, at, "T ");
    const auto hour = Digits(text, at, 2);
    const bool colon = Take(text, at, ":");
    const auto minute = Digits(text, at, 2);
    if (!year || !dash1 || !month || !dash2 || !day || !separator || !hour || !colon || !minute)
        return std::nullopt;
    // Seconds are optional and count as 0 when left out. A ':' that is present must be followed by
    // two digits.
    std::optional<int> second = 0;
    if (Take(text, at, ":"))
        second = Digits(text, at, 2);
    const std::chrono::year_month_day date{std::chrono::year(*year) / *month / *day};
    // date.ok() refuses a day the month lacks, such as February 30. A second of 60 is allowed, for
    // a leap second.
    if (!second || !date.ok() || *hour > 23 || *minute > 59 || *second > 60)
        return std::nullopt;
    return TimeFields{*year, *month, *day, *hour, *minute, *second};
}

struct DateAndTime {
    std::string date;  // 「2026年12月17日」
    std::string time;  // 「14時03分」
};

std::optional<DateAndTime> JapaneseParts(std::string_view text)
{
    std::size_t at = 0;
    const std::optional<TimeFields> fields = FieldsOf(text, at);
    // The whole text must also read as a time, offset included, so text with a bad offset or
    // trailing characters is left as it was.
    if (!fields || !SecondsOfTime(text))
        return std::nullopt;
    // Minutes are padded to two digits but hours are not, so 9:05 becomes "9時05分".
    const std::string minutes = (fields->minute < 10 ? "0" : "") + std::to_string(fields->minute);
    return DateAndTime{
        std::to_string(fields->year) + "年" + std::to_string(fields->month) + "月" + std::to_string(fields->day) + "日",
        std::to_string(fields->hour) + "時" + minutes + "分"};
}

}  // namespace

std::string StartOfToday()
{
    // Midnight has the offset of now, which differs only on the night summer time changes.
    const std::string now = operations::LocalTimeText(std::chrono::system_clock::now());
    // Keeps the first 11 characters, the date and its "T", and everything from the 20th character
    // on, the offset; this relies on LocalTimeText writing seconds at that place.
    return now.substr(0, 11) + "00:00:00" + now.substr(19);
}

std::optional<std::int64_t> SecondsOfTime(std::string_view text)
{
    std::size_t at = 0;
    const std::optional<TimeFields> fields = FieldsOf(text, at);
    if (!fields)
        return std::nullopt;
    std::tm time{};
    time.tm_year = fields->year - 1900;
    time.tm_mon = fields->month - 1;
    time.tm_mday = fields->day;
    time.tm_hour = fields->hour;
    time.tm_min = fields->minute;
    time.tm_sec = fields->second;
    // A time with no offset is taken as local. A tm_isdst of -1 lets mktime decide on summer time
    // itself.
    if (at == text.size()) {
        time.tm_isdst = -1;
        const std::time_t local = std::mktime(&time);
        return local == static_cast<std::time_t>(-1) ? std::nullopt : std::optional<std::int64_t>(local);
    }
    if (text.substr(at) == "Z")
        return SecondsAsUtc(time);
    // A '-' offset means local time is behind UTC, so the offset is added. For example,
    // "2000-01-01T12:00-05:00" is 17:00 UTC.
    const bool behind = text[at] == '-';
    if (!Take(text, at, "+-"))
        return std::nullopt;
    const auto offsetHours = Digits(text, at, 2);
    const bool offsetColon = Take(text, at, ":");
    const auto offsetMinutes = Digits(text, at, 2);
    if (!offsetHours || !offsetColon || !offsetMinutes || at != text.size() || *offsetHours > 23 || *offsetMinutes > 59)
        return std::nullopt;
    const std::int64_t offset = (*offsetHours * 60 + *offsetMinutes) * 60;
    return SecondsAsUtc(time) + (behind ? offset : -offset);
}

std::string JapaneseDateTime(const std::string& time)
{
    const std::optional<DateAndTime> parts = JapaneseParts(time);
    // A text that cannot be read is returned unchanged, so an odd recorded time still shows.
    return parts ? parts->date + " " + parts->time : time;
}

std::string JapanesePeriod(const std::string& since, const std::string& until)
{
    const std::optional<DateAndTime> first = JapaneseParts(since);
    const std::optional<DateAndTime> last = JapaneseParts(until);
    // Without a start the period is only the moment the report was made.
    if (since.empty())
        return JapaneseDateTime(until);
    // On the same day the date is given once, as in "D 9時00分 ～ 14時03分". When either end cannot be
    // read, both are shown in full.
    if (first && last && first->date == last->date)
        return first->date + " " + first->time + " ～ " + last->time;
    return JapaneseDateTime(since) + " ～ " + JapaneseDateTime(until);
}

}  // namespace quivo::report
