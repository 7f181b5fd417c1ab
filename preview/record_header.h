// The header values both record forms write the same way: a rate as "100Hz" and a start
// time as six numbers.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quivo::preview {

/// The rate of "100Hz" (or "100"); nothing for a text that is no positive number of hertz.
std::optional<double> RateOf(std::string_view text);

/// The fault of a rate outside kLowestRate..kHighestRate; empty for a rate within.
std::string RateFault(double rate);

/// "2000-10-06 13:30:10" from the six numbers of "2000 10 06 13 30 10" or "2000/10/06
/// 13:30:10"; nothing unless they are a date and a time of day.
std::optional<std::string> StartTimeOf(std::string_view text);

/// How many samples fill kLongestRecordSeconds at `rate`.
std::size_t LongestRecordSamples(double rate);

}  // namespace quivo::preview
