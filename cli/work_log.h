// "quivo-cli log": the user's work record, listed a record a line or one record whole.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "cli/cli_options.h"
#include "cli/console_boxes.h"
#include "operations/work_record.h"

namespace quivo::cli {

/// Which records a listing shows; empty fields pick all.
struct LogFilter {
    std::string date;  // "2026-12-15": the local date of the record's time
    std::string port;  // the port's name exactly as recorded
};

/// Whether `record` passes `filter`.
bool PassesFilter(const operations::WorkRecord& record, const LogFilter& filter);

/// One line of the listing: number, time, port, operation, outcome.
std::string LogLine(std::size_t number, const operations::WorkRecord& record);

/// The record whole, a field a line, under the names the record file gives them.
std::string RecordText(std::size_t number, const operations::WorkRecord& record);

/// The log command: the records that pass --date and --port a line each, oldest first, or
/// the record whose number is given, whole; as JSON lines with --json. A record's number is
/// its place in the whole record, from 1 for the oldest, so that it stays the same under any
/// filter. The reading goes to `out` a record at a time as the record is read, so that a
/// record of any size is listed in bounded memory; kExitLocalFile when the record cannot be
/// read (what was read before has gone out), kExitRefused for a number that is no record's.
int ShowWorkLog(const CliOptions& options, std::ostream& out, ConsoleBoxes& boxes);

}  // namespace quivo::cli
