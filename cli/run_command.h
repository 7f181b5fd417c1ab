// Running one command of quivo-cli: its handler from the command table, on headless dialogs
// (the dialog's own operations, on an in-memory panel in its start state, one panel per
// operation), and what every command shares: the port, the messages, the reading, the work
// record.
#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "cli/cli_options.h"
#include "cli/command_table.h"
#include "cli/console_boxes.h"
#include "cli/headless_dialog.h"
#include "cli/unit_reading.h"
#include "cli/write_report.h"
#include "operations/stop_request.h"
#include "operations/work_record.h"
#include "operations/work_recorder.h"
#include "settings/strict_settings_file.h"

namespace quivo::cli {

/// What the command may know of the terminal it runs at.
struct Terminal {
    bool statusIsTerminal = false;  // progress goes to the status stream only when a person watches it
    bool inputIsTerminal = false;   // questions are asked only when a person can answer
    std::istream* answers = nullptr;
};

/// Where a command's reading goes: put on `stream` (the log as it reads the record, every
/// other command once it has gone through); `finish` then writes out what is left and tells
/// 0, or the system's error number of the first write that failed.
struct CommandOutput {
    std::ostream& stream;
    std::function<int()> finish;
};

/// One run of a command: what its handler works with, and what is done before and after it.
class CommandRun {
public:
    CommandRun(const CliOptions& options, const CommandOutput& out, std::ostream& status,
               const operations::StopRequest* stop, const Terminal& terminal);

    /// Runs the command's handler once its port is chosen, tells a stop or a failure, puts out
    /// the reading and writes the job's record; the exit status.
    int Run();

    const CliOptions& options() const { return options_; }
    ConsoleBoxes& boxes() { return boxes_; }
    /// What the command reads: put out once it is over, nothing of a command that failed.
    std::ostream& reading() { return reading_; }
    /// Standard output as it goes, for a reading too large to hold (the work record).
    std::ostream& stream() { return out_.stream; }
    /// The port the command talks to; empty for a command that talks to no unit.
    const std::string& port() const { return port_; }
    /// What the record of the command's job keeps; a command that came to the unit names its
    /// operation there.
    operations::WorkRecord& job() { return job_; }
    /// True once a stop was asked for.
    bool Stopped() const;

    /// The write's course, told when the write stops or fails part way; kept from this call on.
    WriteRecord& TrackWrite();

    /// Ends the open job `id` ("" for a job file that holds none) and tells how it ended: the
    /// steps not done are said even under --quiet. The exit status: kExitRefused when no such
    /// job is open, kExitLocalFile when its file could not be removed or its record written.
    int EndJob(const std::string& id);
    /// Ends the job `id` once the command has gone through and its record is written: the
    /// report, which completes its job, counts as done in the job's checklist.
    void EndJobOnceRecorded(std::string id) { jobToEnd_ = std::move(id); }

    /// The front of one operation, holding `settings`, whose facts go to `facts`: the job's,
    /// or those of a read that is part of the job (a write's reads before and after).
    std::unique_ptr<HeadlessDialog> MakeDialog(operations::WorkRecord& facts,
                                               const settings::SettingsValues& settings = settings::kStartValues);
    std::unique_ptr<HeadlessDialog> MakeDialog() { return MakeDialog(job_); }

    /// Runs the dialog's read: the reading, or nothing when it failed or stopped (already told).
    /// Tells the read's completion when the read is what the command is for.
    std::optional<UnitReading> ReadUnit(operations::WorkRecord& facts, bool tellCompletion = false);
    std::optional<UnitReading> ReadUnit(bool tellCompletion = false) { return ReadUnit(job_, tellCompletion); }

    /// Writes `text` to `path` replaced whole, never through a link; false when it could not (told).
    bool WriteLocalFile(const std::string& path, const std::string& text);

    /// Names each value of the reading the dialog could not show; kExitUnshowable when there
    /// is one, else kExitDone.
    int UnshowableStatus(const UnitReading& reading);

    /// False (told, kExitRefused) when `output` is a file of the work record.
    bool OutputIsNoInput(const std::string& label, const std::string& output);

    /// The strict settings file at `path`, or nothing (told, kExitRefused) before any port is opened.
    std::optional<settings::SettingsValues> LoadSettingsFile(const std::string& path);

    /// The values checked by the dialog's rules; false when one is broken (told).
    bool PassesTheRules(const settings::SettingsValues& values);

    /// The keys whose values differ, as lines of the reading, the columns named on the status
    /// stream; kExitDifferent when there is one.
    int PrintDiff(const settings::SettingsValues& unit, const settings::SettingsValues& file);

private:
    bool RecordTheJob(int status);
    int FinishTheReading(int status);
    int RunAndTell();
    void TellStop();
    bool ChooseThePort();

    const CliOptions& options_;
    const CommandRow& command_;
    const CommandOutput& out_;
    const operations::StopRequest* stop_;
    Terminal terminal_;
    std::istringstream emptyAnswers_;
    ConsoleBoxes boxes_;
    operations::WorkRecorder recorder_{"quivo-cli"};
    operations::WorkRecord job_;
    std::string port_;
    std::optional<WriteRecord> write_;
    std::string jobToEnd_;
    std::ostringstream reading_;
    bool readingReady_ = false;
};

/// Runs the command of the command table that `options` names (options.port already chosen for commands that talk to a
/// unit, or empty to choose one). What the command reads goes to `out` (nothing of a command that failed or was
/// stopped), every message to `status`. Returns the exit status of exit_codes.h, kExitLocalFile when `out` failed; 128
/// plus the reason when `stop` was requested. The work record is written last, with that status.
int RunCommand(const CliOptions& options, const CommandOutput& out, std::ostream& status,
               const operations::StopRequest* stop = nullptr, const Terminal& terminal = {});

}  // namespace quivo::cli
