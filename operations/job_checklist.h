// The steps of a commissioning job, ticked as the job's records show each one done: a pure
// reading of the record that follows what the installer did and forces nothing.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "operations/work_record.h"
#include "platform/process/record_file.h"
#include "settings/settings_values.h"

namespace quivo::operations {

/// The steps, in the order a job takes them.
enum class JobStep {
    Read,    // 読み込み: a read that went through
    Backup,  // 読み込んだ設定の保存: the unit's values kept in a file, by a write's backup of
             // them, a read that saved them, or an export of the values the last read gave
    Write,   // 書き込み: the last write went through
    Check,   // 書き込み後の確認: the last write read the unit back and found what it wrote
    AOn,     // A警報リレー ON: a test switched it on
    AOff,    // A警報リレー OFF: a test that went through switched it off after its last ON
    BOn,
    BOff,
    COn,
    COff,
    BuzzerOn,
    BuzzerOff,
    Report,  // 報告書: a report was made
};

inline constexpr std::size_t kJobStepCount = 13;

/// The step's name for the user: "読み込み", "書き込み後の確認", "A警報リレー OFF".
std::string_view StepName(JobStep step);

struct StepState {
    JobStep step;
    bool done = false;
    std::string time;  // done: the time of the record that did it, as the record writes times
};

/// A job's checklist, built from its records given one by one in record order (oldest first),
/// as ForEachJobRecord gives them. Records of other kinds, the job's start and end among them,
/// change nothing.
class JobChecklist {
public:
    JobChecklist();

    /// Takes the job's next record.
    void Take(const WorkRecord& record);

    /// Every step, in the order of JobStep.
    const std::array<StepState, kJobStepCount>& steps() const { return steps_; }

    /// The steps not done, in the order of JobStep.
    std::vector<JobStep> Missing() const;

private:
    void TakeTest(const WorkRecord& record);
    StepState& At(JobStep step) { return steps_[static_cast<std::size_t>(step)]; }

    std::array<StepState, kJobStepCount> steps_;
    std::optional<settings::SettingsValues> lastRead_;  // the values of the last read that went through
};

/// The missing steps for a message: "次の手順が済んでいません: 書き込み後の確認、ブザー OFF";
/// empty when none is missing.
std::string MissingStepsText(const std::vector<JobStep>& missing);

struct JobChecklistRead {
    platform::RecordOutcome outcome;  // the work record's reading (ForEachJobRecord)
    JobChecklist checklist;           // as far as the record could be read
};

/// The checklist of the job `id` from the user's work record.
JobChecklistRead ReadJobChecklist(const std::string& id);

}  // namespace quivo::operations
