// A commissioning job in a few words.
#include "operations/job.h"

namespace quivo::operations {

// Builds its words from the non-empty details except the note, then the start time, each detail
// followed by "、" as a separator.
std::string JobWords(const Job& job)
{
    std::string known;
    for (const JobDetailField& field : kJobDetailFields) {
        const std::string& text = job.details.*field.member;
        // The note is skipped because it may hold line feeds.
        if (field.member == &JobDetails::note || text.empty())
            continue;
        // With no start time, the last "、" is removed by its byte length, since it is a multi-byte
        // character.
        known += std::string(field.label) + " " + text + "、";
    }
    // "2026-12-17T14:03:12+09:00" as "2026-12-17 14:03".
    if (job.started.size() >= 16)
        known += job.started.substr(0, 10) + " " + job.started.substr(11, 5) + " 開始";
    else if (!known.empty())
        known.resize(known.size() - std::string("、").size());
    return "作業 " + job.id + (known.empty() ? "" : " (" + known + ")");
}

}  // namespace quivo::operations
