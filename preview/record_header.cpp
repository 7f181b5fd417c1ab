// The header values both record forms write the same way.
#include "preview/record_header.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "preview/record_text.h"
#include "preview/strong_motion_record.h"

namespace quivo::preview {
namespace {

// Accepts "100Hz", "100 hz" or a bare "100": the last two characters are compared with "hz" letter
// case aside and dropped, and ReadNumber trims what is left, which must be a finite number above
// zero, so "0Hz" and "-5" give nothing.
std::optional<double> RateOf(std::string_view text)
{
    text = Trimmed(text);
    if (text.size() >= 2 && StartsWithWord(text.substr(text.size() - 2), "hz"))
        text.remove_suffix(2);
    double rate = 0;
    if (ReadNumber(text, rate) != NumberReading::Number || rate <= 0)
        return std::nullopt;
    return rate;
}

// %g writes the range ends and the rate read without trailing zeros, so a rate of 100.0 shows as
// 100.
std::string RangeFault(double rate)
{
    char text[160];
    std::snprintf(text, sizeof text, "サンプリング周波数が %g Hz から %g Hz の範囲にありません: %g Hz", kLowestRate,
                  kHighestRate, rate);
    return text;
}

// Fields are split at a space, slash, colon or hyphen, and trimming after each separator lets runs
// of spaces pass; two slashes in a row leave an empty field and fail. So do a field that is not
// wholly an int and a seventh field. "2000/10/06 13:30:10" gives 2000, 10, 6, 13, 30, 10 and then
// "2000-10-06 13:30:10".
std::optional<std::string> StartTimeOf(std::string_view text)
{
    std::array<int, 6> fields{};
    std::size_t count = 0;
    text = Trimmed(text);
    while (!text.empty()) {
        const std::size_t end = text.find_first_of(" /:-");
        const std::string_view field = text.substr(0, end);
        int value = 0;
        const auto [stop, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (count == fields.size() || field.empty() || error != std::errc() || stop != field.data() + field.size())
            return std::nullopt;
        fields[count++] = value;
        text = end == std::string_view::npos ? std::string_view() : Trimmed(text.substr(end + 1));
    }
    const auto [year, month, day, hour, minute, second] = fields;
    // Fields left unfilled stay 0, and the count check refuses them before the range checks. A
    // second of 60 is let through.
    if (count != fields.size() || year < 1900 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31 ||
        hour > 23 || minute > 59 || second > 60 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    char start[32];
    std::snprintf(start, sizeof start, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return std::string(start);
}

}  // namespace

bool FailAtLine(RecordFault& fault, std::size_t index, std::string what)
{
    fault.line = static_cast<int>(index) + 1;
    fault.what = std::move(what);
    return false;
}

bool ReadRate(std::string_view label, std::string_view value, std::size_t index, double& rate, RecordFault& fault)
{
    const std::optional<double> read = RateOf(value);
    if (!read)
        return FailAtLine(fault, index,
                          std::string(label) + " が周波数 (100Hz など) ではありません: " + std::string(value));
    // The range is checked only after a successful parse, so a number outside the range gets its
    // own message with the bounds, not the "no frequency" one.
    if (*read < kLowestRate || *read > kHighestRate)
        return FailAtLine(fault, index, RangeFault(*read));
    rate = *read;
    return true;
}

bool ReadStartTime(std::string_view label, std::string_view value, std::size_t index, std::string& start,
                   RecordFault& fault)
{
    const std::optional<std::string> read = StartTimeOf(value);
    if (!read)
        return FailAtLine(fault, index, std::string(label) + " が日時ではありません: " + std::string(value));
    start = *read;
    return true;
}

std::size_t LongestRecordSamples(double rate)
{
    // The small margin keeps a product that floating-point arithmetic puts just below a whole
    // number from losing that last sample to the floor.
    return static_cast<std::size_t>(std::floor(kLongestRecordSeconds * rate + 1e-6));
}

}  // namespace quivo::preview
