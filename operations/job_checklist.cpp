// The steps of a commissioning job, ticked from its records.
#include "operations/job_checklist.h"

#include "operations/test_outputs.h"

namespace quivo::operations {
namespace {

constexpr std::array<std::string_view, kJobStepCount> kStepNames = {
    "読み込み",        "設定のバックアップ", "書き込み",        "書き込み後の確認", "A警報リレー ON",
    "A警報リレー OFF", "B警報リレー ON",     "B警報リレー OFF", "C解除リレー ON",   "C解除リレー OFF",
    "ブザー ON",       "ブザー OFF",         "報告書",
};

static_assert(static_cast<std::size_t>(JobStep::Report) + 1 == kJobStepCount, "a name for every step");

// The ON step of each output; its OFF step follows it.
JobStep OnStep(Output output)
{
    return static_cast<JobStep>(static_cast<std::size_t>(JobStep::AOn) + 2 * static_cast<std::size_t>(output));
}

JobStep OffStep(Output output)
{
    return static_cast<JobStep>(static_cast<std::size_t>(OnStep(output)) + 1);
}

}  // namespace

std::string_view StepName(JobStep step)
{
    return kStepNames[static_cast<std::size_t>(step)];
}

JobChecklist::JobChecklist()
{
    for (std::size_t i = 0; i < kJobStepCount; ++i)
        steps_[i].step = static_cast<JobStep>(i);
}

void JobChecklist::Take(const WorkRecord& record)
{
    const auto mark = [&](JobStep step, bool done) { At(step) = {step, done, done ? record.time : std::string()}; };
    if (record.operation == "read" && record.ok) {
        mark(JobStep::Read, true);
        lastRead_ = record.values;
        if (!record.file.empty())
            mark(JobStep::Backup, true);
    } else if (record.operation == "write") {
        // The last write decides: one that failed may have left values running in the unit
        // that it did not store, or stored values that were not checked.
        mark(JobStep::Write, record.ok);
        mark(JobStep::Check, record.ok && record.verified == true);
        // The backup is kept before the first set command, whatever comes of the write after it.
        if (!record.file.empty())
            mark(JobStep::Backup, true);
    } else if (record.operation == "export" && record.ok) {
        if (record.exported && lastRead_ && *record.exported == *lastRead_)
            mark(JobStep::Backup, true);
    } else if (record.operation == "test") {
        TakeTest(record);
    } else if (record.operation == "report" && record.ok) {
        mark(JobStep::Report, true);
    }
}

// An ON that failed may still have switched the output on: like any ON, it waits for an OFF
// that went through. An OFF counts only after an ON that went through.
void JobChecklist::TakeTest(const WorkRecord& record)
{
    for (const TestOutput& output : kTestOutputs) {
        if (!TestNamesOutput(record, output.recordName))
            continue;
        StepState& on = At(OnStep(output.output));
        StepState& off = At(OffStep(output.output));
        if (record.state == "on") {
            if (record.ok)
                on = {on.step, true, record.time};
            off = {off.step, false, {}};
        } else if (record.state == "off" && record.ok && on.done) {
            off = {off.step, true, record.time};
        }
    }
}

std::vector<JobStep> JobChecklist::Missing() const
{
    std::vector<JobStep> missing;
    for (const StepState& state : steps_)
        if (!state.done)
            missing.push_back(state.step);
    return missing;
}

std::string MissingStepsText(const std::vector<JobStep>& missing)
{
    if (missing.empty())
        return {};
    std::string text = "次の手順が済んでいません: ";
    for (std::size_t i = 0; i < missing.size(); ++i)
        text += (i == 0 ? "" : "、") + std::string(StepName(missing[i]));
    return text;
}

JobChecklistRead ReadJobChecklist(const std::string& id)
{
    JobChecklistRead read;
    read.outcome = ForEachJobRecord(id, [&](WorkRecord&& record) { read.checklist.Take(record); });
    return read;
}

}  // namespace quivo::operations
