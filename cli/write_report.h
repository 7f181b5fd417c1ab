// What a write from the command line did, told in one sentence when it did not end as
// planned (stopped, or failed part way): what reached the unit, whether SAVE was sent, and
// whether the check after the write ran.
#pragma once

#include <cstddef>
#include <string>

#include "operations/outcome.h"

namespace quivo::cli {

struct WriteRecord {
    enum class Check { NotRun, Skipped, Interrupted, Done };
    bool started = false;              // the write to the unit was begun
    operations::WriteCourse course{};  // what the write sent and the unit answered
    Check check = Check::NotRun;

    /// True when something reached the unit and the write did not go through to its check.
    bool PartWay() const { return (course.setsSent > 0 || course.saveSent) && check != Check::Done; }
};

/// "17件中5件の設定を送信しましたが、SAVEは送信していないため装置には保存されていません。
/// 書き込み後の確認は行っていません。" and the like; a count of set commands the unit did
/// not answer is told beside the count sent.
std::string WriteReport(const WriteRecord& record);

}  // namespace quivo::cli
