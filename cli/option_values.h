// The rules of the option values that are dates and times: log --date, report --since.
#pragma once

#include <string>
#include <string_view>

namespace quivo::cli {

/// What is wrong with `value` as a date "YYYY-MM-DD" given to `option`: not of that form, or
/// no day of the calendar (2026-02-30); empty when nothing is.
std::string DateFault(std::string_view option, const std::string& value);

/// What is wrong with `value` as the start of a job given to `option`: a date as DateFault
/// takes it, or a time "YYYY-MM-DDTHH:MM[:SS]" with an offset or without; empty when nothing is.
std::string SinceFault(std::string_view option, const std::string& value);

/// The time a job given as `since` starts: a date stands for the start of that local day
/// ("2026-12-15T00:00:00"); a time stays as it is.
std::string SinceTime(const std::string& since);

}  // namespace quivo::cli
