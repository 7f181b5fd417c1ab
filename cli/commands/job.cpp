// quivo-cli job: the commissioning job started, shown and ended from the command line, in the
// same file of the state folder the dialogs keep it in.
#include <array>
#include <string_view>

#include "cli/exit_codes.h"
#include "cli/job_detail_options.h"
#include "cli/json_text.h"
#include "cli/printable_lines.h"
#include "cli/run_command.h"
#include "operations/job_file.h"

namespace quivo::cli {
namespace {

using operations::JobStep;

// Passed to StartJob with the job's details as the program that starts the job.
constexpr char kProgram[] = "quivo-cli";

// The checklist's steps as --json names them, in the order of JobStep.
constexpr std::array<std::string_view, operations::kJobStepCount> kStepKeys = {
    "read",  "backup", "write", "check",     "a-on",       "a-off",  "b-on",
    "b-off", "c-on",   "c-off", "buzzer-on", "buzzer-off", "report",
};

// JobJson indexes kStepKeys by a step's number. Report is taken to be the last step, so the build
// stops if the array is sized differently from Report's number plus one.
static_assert(static_cast<std::size_t>(JobStep::Report) + 1 == kStepKeys.size(), "a key for every step");

// Added after the fault for an already open job and for an unreadable job file, so that either
// message also says how to clear the state.
constexpr char kHowToEnd[] = "作業を終了するには quivo-cli job end を実行してください。";

// A nonzero error gives the system's text. With no error, the job file was read but held no job,
// and the message says that instead.
std::string JobFileFault(const operations::OpenJob& open)
{
    const std::string why = open.file.error != 0 ? open.file.text : "作業の内容がありません";
    return "作業ファイル " + open.file.path + " を読めません: " + why + "\n" + kHowToEnd;
}

// The job's words and each detail a line, the note's lines indented under its label.
std::string JobText(const operations::Job& job)
{
    // The job's words go through PrintableLines like every text taken from the job file.
    std::string text = PrintableLines(operations::JobWords(job)) + "\n";
    for (const operations::JobDetailField& field : operations::kJobDetailFields) {
        const std::string& value = job.details.*field.member;
        // An empty detail shows as (未記入). A detail of several lines continues each line under a
        // two-space indent.
        text += std::string(field.label) + ": " + (value.empty() ? "(未記入)" : PrintableLines(value, "  ")) + "\n";
    }
    return text;
}

std::string ChecklistText(const operations::JobChecklist& checklist)
{
    std::string text = "手順:\n";
    // Each step is marked 済 or 未 and named; only a done step also shows its time.
    for (const operations::StepState& state : checklist.steps())
        text += std::string("  ") + (state.done ? "済" : "未") + "  " + std::string(operations::StepName(state.step)) +
                (state.done ? "  " + PrintableLines(state.time) : "") + "\n";
    return text;
}

// ordered_json keeps keys in the order they are set, so the JSON follows the order of
// kJobDetailFields and of the checklist. "open": true sets this apart from the {"open": false}
// printed when no job is open.
nlohmann::ordered_json JobJson(const operations::Job& job, const operations::JobChecklist& checklist)
{
    nlohmann::ordered_json details = nlohmann::ordered_json::object();
    for (const operations::JobDetailField& field : operations::kJobDetailFields)
        details[std::string(field.key)] = job.details.*field.member;
    nlohmann::ordered_json steps = nlohmann::ordered_json::array();
    for (const operations::StepState& state : checklist.steps()) {
        // The step's key comes from kStepKeys by the step's number. "time" is present only for a
        // done step.
        nlohmann::ordered_json step = {{"step", kStepKeys[static_cast<std::size_t>(state.step)]},
                                       {"name", operations::StepName(state.step)},
                                       {"done", state.done}};
        if (state.done)
            step["time"] = state.time;
        steps.push_back(std::move(step));
    }
    return {{"open", true}, {"id", job.id}, {"started", job.started}, {"details", details}, {"steps", steps}};
}

// The job's id on standard output, for a script to keep; what was started on the status stream.
int StartTheJob(CommandRun& run)
{
    const operations::JobStarted started = operations::StartJob(JobDetailsOf(run.options()), kProgram);
    switch (started.result) {
    case operations::JobStartResult::Started:
        // The id goes to the reading stream, and the message goes to the status stream only
        // without --quiet.
        run.reading() << started.job.id << "\n";
        if (!run.options().quiet)
            run.boxes().Say(PrintableLines(started.message));
        return kExitDone;
    case operations::JobStartResult::AlreadyOpen:
        run.boxes().Fail(PrintableLines(started.message) + "\n" + kHowToEnd, kExitRefused);
        return kExitRefused;
    // Failed, and any value the switch does not name, fall through to the kExitLocalFile fault
    // below.
    case operations::JobStartResult::Failed:
        break;
    }
    run.boxes().Fail(PrintableLines(started.message), kExitLocalFile);
    return kExitLocalFile;
}

// No job open is no fault: the reading says so, and --json says "open": false.
int ShowTheJob(CommandRun& run)
{
    const operations::OpenJob open = operations::ReadOpenJob();
    // An unreadable job file is a local file fault. This differs from no job at all, which is
    // reported as a normal reading.
    if (open.state == operations::JobFileState::Unreadable) {
        run.boxes().Fail(PrintableLines(JobFileFault(open)), kExitLocalFile);
        return kExitLocalFile;
    }
    if (open.state == operations::JobFileState::None) {
        run.reading() << (run.options().json ? JsonText(nlohmann::ordered_json{{"open", false}}) + "\n"
                                             : std::string("開いている作業はありません\n"));
        return kExitDone;
    }
    // The checklist is read by the open job's id. If it cannot be read, the command fails with
    // kExitLocalFile rather than showing the job without its steps.
    const operations::JobChecklistRead read = operations::ReadJobChecklist(open.job.id);
    if (read.outcome.error != 0) {
        run.boxes().Fail(
            "作業記録 " + read.outcome.path + " を読み込めないため、手順を示せません: " + read.outcome.text,
            kExitLocalFile);
        return kExitLocalFile;
    }
    run.reading() << (run.options().json ? JsonText(JobJson(open.job, read.checklist)) + "\n"
                                         : JobText(open.job) + ChecklistText(read.checklist));
    return kExitDone;
}

int EndTheJob(CommandRun& run)
{
    const operations::OpenJob open = operations::ReadOpenJob();
    if (open.state == operations::JobFileState::None) {
        run.boxes().Fail("開いている作業はありません", kExitRefused);
        return kExitRefused;
    }
    // Only a missing job is refused. An unreadable job file has no id, and it is still passed to
    // EndJob, with an empty id, instead of being refused.
    return run.EndJob(open.state == operations::JobFileState::Open ? open.job.id : std::string());
}

// A word of `job`: its handler, and whether it accepts the detail options and --json.
struct JobWord {
    std::string_view name;
    int (*run)(CommandRun& run);
    bool takesDetails;
    bool takesJson;
};

constexpr std::array<JobWord, 3> kJobWords = {{
    {"start", StartTheJob, true, false},
    {"status", ShowTheJob, false, true},
    {"end", EndTheJob, false, false},
}};

// What of the command line the word does not take: the details are start's, --json status's.
std::string OptionsFault(const JobWord& word, const CliOptions& options)
{
    // Only the first fault is returned. For example, `job end` given a detail option is refused by
    // that option's names, before --json is looked at.
    const std::string words = "job " + std::string(word.name);
    if (!word.takesDetails)
        for (const OptionRow& detail : JobDetailOptions())
            if (!(options.*detail.text).empty())
                return std::string(detail.names) + " は " + words + " には使えません (job start で指定します)";
    if (!word.takesJson && options.json)
        return "--json は " + words + " には使えません (job status で使えます)";
    return {};
}

}  // namespace

int RunJob(CommandRun& run)
{
    const std::string& name = run.options().args[0];
    // The word must match exactly. The option check runs before the handler, so a refused word
    // changes nothing.
    for (const JobWord& word : kJobWords) {
        if (name != word.name)
            continue;
        if (const std::string fault = OptionsFault(word, run.options()); !fault.empty()) {
            run.boxes().Fail(fault, kExitRefused);
            return kExitRefused;
        }
        return word.run(run);
    }
    // The word given is echoed through PrintableLines, since it comes straight from the command
    // line.
    run.boxes().Fail("job には start、status、end のどれかを指定してください: " + PrintableLines(name), kExitRefused);
    return kExitRefused;
}

}  // namespace quivo::cli
