// The header values both record forms write the same way: a rate as "100Hz" and a start
// time as six numbers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "preview/strong_motion_record.h"

namespace quivo::preview {

/// Sets `fault` at the 0-based line `index` and returns false, for the parsers to end with.
bool FailAtLine(RecordFault& fault, std::size_t index, std::string what);

/// Reads the rate of the header line `index`, "100Hz" (or "100"), that the form calls
/// `label`: false with `fault` for a text that is no number of hertz, or a rate outside
/// kLowestRate..kHighestRate.
bool ReadRate(std::string_view label, std::string_view value, std::size_t index, double& rate, RecordFault& fault);

/// Reads the start time of the header line `index` that the form calls `label`, "2000 10 06
/// 13 30 10" or "2000/10/06 13:30:10", as "2000-10-06 13:30:10": false with `fault` unless
/// the six numbers are a date and a time of day.
bool ReadStartTime(std::string_view label, std::string_view value, std::size_t index, std::string& start,
                   RecordFault& fault);

/// How many samples fill kLongestRecordSeconds at `rate`.
std::size_t LongestRecordSamples(double rate);

}  // namespace quivo::preview
