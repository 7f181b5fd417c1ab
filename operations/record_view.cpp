// What the dialogs' record window shows.
#include "operations/record_view.h"

#include <algorithm>
#include <set>

#include "operations/record_words.h"

namespace quivo::operations {

RecordRow RecordRowOf(const NumberedRecord& numbered)
{
    const WorkRecord& record = numbered.record;
    // The cells follow RecordRow's order: the number as text, the time, the port, the operation,
    // the result and the job id.
    return {std::to_string(numbered.number), RecordTimeWords(record), record.port.name,
            OperationWords(record),          ResultWords(record),     record.job};
}

std::vector<const NumberedRecord*> NewestMatching(const std::vector<NumberedRecord>& records,
                                                  const RecordFilter& filter)
{
    std::vector<const NumberedRecord*> matching;
    // The walk runs from the back, so the list is newest first. The pointers refer into `records`
    // and stay valid only until that vector changes.
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (RecordMatches(it->record, filter))
            matching.push_back(&*it);
    return matching;
}

void RecordView::Read()
{
    m_records.clear();
    m_jobs.clear();
    // The set sorts the port names and drops duplicates.
    std::set<std::string> ports;
    const platform::RecordOutcome read = ForEachWorkRecord([&](WorkRecord&& record) {
        // A job's records follow its start: the newest job is the last one met.
        if (!record.job.empty() && (m_jobs.empty() || m_jobs.back() != record.job)) {
            // An earlier entry of the job is removed, so a job that is met again moves to the end.
            // Jobs met as A, A, B, A give [B, A], and after the reverse [A, B].
            std::erase(m_jobs, record.job);
            m_jobs.push_back(record.job);
        }
        if (!record.port.name.empty())
            ports.insert(record.port.name);
        // The number is the record's place from 1, counted before it is added.
        m_records.push_back({m_records.size() + 1, std::move(record)});
    });
    std::reverse(m_jobs.begin(), m_jobs.end());
    m_ports.assign(ports.begin(), ports.end());
    // A nonzero error marks a fault. The records read before it stay listed.
    m_readFault = read.error == 0 ? std::string() : "作業記録 " + read.path + " を読み込めません: " + read.text;
    // The list is rebuilt because the old pointers referred into the records just cleared.
    m_listed = NewestMatching(m_records, m_filter);
}

bool RecordView::SetFilter(const std::string& job, const std::string& port, const std::string& date)
{
    // The date is checked first, so a refused date leaves the filter and the list as they were.
    m_filterFault = DateFault(date);
    if (!m_filterFault.empty())
        return false;
    m_filter = {job, port, date};
    m_listed = NewestMatching(m_records, m_filter);
    return true;
}

std::string RecordView::CountWords() const
{
    // An empty record is told apart from a filter that matches nothing.
    if (m_records.empty())
        return "作業記録はまだありません";
    if (m_listed.empty())
        return "条件に合う記録はありません (記録は " + std::to_string(m_records.size()) + " 件です)";
    return std::to_string(m_listed.size()) + " 件 (記録は " + std::to_string(m_records.size()) + " 件です)";
}

}  // namespace quivo::operations
