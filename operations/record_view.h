// What the dialogs' record window 「作業記録」 shows, without its window: the user's work record
// read whole, its records numbered and listed newest first under a filter by job, port and
// date, a row of words each, and the chosen one in full.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "operations/record_filter.h"
#include "operations/work_record.h"

namespace quivo::operations {

/// A record with its number: its place in the whole record, from 1 for the oldest, so that it
/// stays the same under any filter and is the number "quivo-cli log NUMBER" takes.
struct NumberedRecord {
    std::size_t number = 0;
    WorkRecord record;
};

/// A listed record's cells: number, date and time, port, operation, result, job id.
using RecordRow = std::array<std::string, 6>;

/// The record's cells as the window's list shows them, the operation and result in words.
RecordRow RecordRowOf(const NumberedRecord& numbered);

/// The records `filter` keeps, newest first.
std::vector<const NumberedRecord*> NewestMatching(const std::vector<NumberedRecord>& records,
                                                  const RecordFilter& filter);

/// The window's state. UI thread only; it reads the record files in Read alone.
class RecordView {
public:
    /// Reads the whole work record anew and lists it under the filter set last. A record that
    /// cannot be read is kept as ReadFault; the records read before the fault are listed.
    void Read();
    /// Why the record could not be read all, in words; empty when it was.
    const std::string& ReadFault() const { return m_readFault; }
    /// The job ids of the record, newest job first, and its ports by name: the filter's choices.
    const std::vector<std::string>& Jobs() const { return m_jobs; }
    const std::vector<std::string>& Ports() const { return m_ports; }

    /// Lists the records of job `job`, port `port` and the date `date` typed as "YYYY-MM-DD"
    /// (each empty for any). A date that is no day of the calendar is refused with DateFault
    /// and the list stays as it was; false then.
    bool SetFilter(const std::string& job, const std::string& port, const std::string& date);
    /// Why the date last typed was refused; empty when it was taken.
    const std::string& FilterFault() const { return m_filterFault; }

    /// The records listed, newest first.
    const std::vector<const NumberedRecord*>& Listed() const { return m_listed; }
    /// How many records the whole record holds.
    std::size_t Total() const { return m_records.size(); }
    /// A line under the list: how many records are listed of how many, or that there are none.
    std::string CountWords() const;

private:
    std::vector<NumberedRecord> m_records;  // oldest first
    std::vector<std::string> m_jobs;
    std::vector<std::string> m_ports;
    RecordFilter m_filter;
    std::vector<const NumberedRecord*> m_listed;
    std::string m_readFault;
    std::string m_filterFault;
};

}  // namespace quivo::operations
