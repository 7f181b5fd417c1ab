// The time a record carries: the local time of the computer with its offset from UTC.
#pragma once

#include <chrono>
#include <string>

namespace quivo::operations {

/// `at` as local time with its offset: "2026-12-15T19:44:29+09:00".
std::string LocalTimeText(std::chrono::system_clock::time_point at);

}  // namespace quivo::operations
