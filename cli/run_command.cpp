// Running one command of quivo-cli.
#include "cli/run_command.h"

#include "cli/command_table.h"
#include "cli/exit_codes.h"
#include "cli/output_file.h"
#include "cli/port_choice.h"
#include "cli/printable_lines.h"
#include "operations/job_file.h"
#include "operations/read_from_device.h"
#include "operations/write_to_device.h"
#include "platform/ports/ports.h"
#include "platform/process/program_environment.h"
#include "platform/system_text/utf8_text.h"
#include "settings/text_file.h"

namespace quivo::cli {
namespace {

// Bytes on the wire as one line for the terminal: CR and LF by their escapes, every other
// byte as terminal text shows it.
std::string Visible(std::string_view bytes)
{
    std::string shown;
    for (std::size_t end = bytes.find_first_of("\r\n"); end != std::string_view::npos;
         end = bytes.find_first_of("\r\n")) {
        shown += platform::PrintableText(bytes.substr(0, end)) + (bytes[end] == '\r' ? "\\r" : "\\n");
        bytes.remove_prefix(end + 1);
    }
    return shown + platform::PrintableText(bytes);
}

}  // namespace

CommandRun::CommandRun(const CliOptions& options, const CommandOutput& out, std::ostream& status,
                       const operations::StopRequest* stop, const Terminal& terminal)
    : options_(options), command_(*FindCommand(options.command)), out_(out), stop_(stop), terminal_(terminal),
      boxes_({options.command, options.yes, options.quiet, terminal.inputIsTerminal}, status,
             terminal.answers != nullptr ? *terminal.answers : emptyAnswers_)
{}

int CommandRun::Run()
{
    const int status = FinishTheReading(RunAndTell());
    if (!RecordTheJob(status) || jobToEnd_.empty())
        return status;
    const int ended = EndJob(jobToEnd_);
    return status == kExitDone ? ended : status;
}

// Every command that came to the unit leaves its record, failed and stopped ones too; a
// record that cannot be written is told and changes nothing of the command's status. True
// when the record of a command that went through was written.
bool CommandRun::RecordTheJob(int status)
{
    if (job_.operation.empty())
        return false;
    job_.exitStatus = status;
    const bool ok = !boxes_.failed() && !Stopped();
    const auto failure =
        recorder_.Append(operations::CompletedRecord(job_, ok, boxes_.message(), port_, recorder_.program()));
    if (failure)
        boxes_.Say(*failure);
    return ok && !failure;
}

int CommandRun::EndJob(const std::string& id)
{
    const operations::JobEnded ended = operations::EndJob(id, recorder_.program());
    const std::string message = PrintableLines(ended.message);
    int status = kExitLocalFile;
    if (ended.result == operations::JobEndResult::Ended && ended.record.error == 0)
        status = kExitDone;
    else if (ended.result == operations::JobEndResult::NotOpen)
        status = kExitRefused;
    if (status != kExitDone)
        boxes_.Fail(message, status);
    else if (!options_.quiet || !ended.missing.empty())
        boxes_.Say(message);
    return status;
}

// The record tells what the user was told: a reading that could not be put out fails the
// command, also after the unit's part went through.
int CommandRun::FinishTheReading(int status)
{
    if (readingReady_)
        out_.stream << reading_.view();
    const int error = out_.finish();
    if (error == 0)
        return status;
    boxes_.Fail("標準出力に書き込めません: " + settings::SystemErrorText(error), kExitLocalFile);
    return status == kExitDone ? kExitLocalFile : status;
}

int CommandRun::RunAndTell()
{
    if (Stopped()) {
        boxes_.Say("中断しました。装置には何も送信していません。");
        return kExitStoppedBase + stop_->Reason();
    }
    if (command_.talksToUnit && !ChooseThePort())
        return boxes_.exitStatus();
    const int status = command_.handler(*this);
    if (Stopped()) {
        TellStop();
        // A failure stands over the stop, whether it came before the stop took effect or
        // while the stop took the unit out of PC mode: its status tells more of the state
        // the unit was left in.
        return boxes_.failed() ? boxes_.exitStatus() : kExitStoppedBase + stop_->Reason();
    }
    if (boxes_.failed()) {
        // A write that failed part way: the failure's own message does not tell how far it
        // had come.
        if (write_ && write_->PartWay())
            boxes_.SayOfPort(WriteReport(*write_));
        return boxes_.exitStatus();
    }
    readingReady_ = true;
    return status;
}

// What the stopped command did as a whole. A write says what reached the unit; another
// command, the notice of the operation it stopped, or that its operation had already gone
// to its end. A stopped command prints nothing of what it read.
void CommandRun::TellStop()
{
    if (write_) {
        // Unless a failure said otherwise, every operation of the write left PC mode, or
        // stopped before it entered it.
        const std::string report = WriteReport(*write_) + (boxes_.failed() ? "" : "PCモードは解除されています。");
        boxes_.SayOfPort((boxes_.failed() ? "" : "中断しました。") + report);
        return;
    }
    if (boxes_.failed())
        return;
    if (!boxes_.stopNotice().empty())
        boxes_.SayOfPort(boxes_.stopNotice());
    else if (command_.talksToUnit)
        boxes_.SayOfPort("中断しました。実行中の操作は最後まで行いましたが、何も出力していません。");
    else
        boxes_.Say("中断しました。");
}

bool CommandRun::Stopped() const
{
    return stop_ != nullptr && stop_->Requested();
}

bool CommandRun::ChooseThePort()
{
    const std::optional<std::string> fromEnvironment = platform::EnvironmentValue("QUIVO_PORT");
    const PortChoice choice =
        ChoosePort(options_.port, fromEnvironment ? fromEnvironment->c_str() : nullptr, platform::ListSerialPorts());
    if (choice.port.empty()) {
        boxes_.Fail(choice.error, choice.exitStatus);
        return false;
    }
    port_ = choice.port;
    boxes_.SetPort(port_);
    return true;
}

WriteRecord& CommandRun::TrackWrite()
{
    return write_.emplace();
}

std::unique_ptr<HeadlessDialog> CommandRun::MakeDialog(operations::WorkRecord& facts,
                                                       const settings::SettingsValues& settings)
{
    auto dialog = std::make_unique<HeadlessDialog>(port_, boxes_, stop_, settings);
    dialog->context.record = &facts;
    if (options_.verbose) {
        dialog->serial.SetTrace(
            [this](bool sent, std::string_view bytes) { boxes_.Line((sent ? "> " : "< ") + Visible(bytes)); });
    }
    dialog->context.progress = [this](operations::ProgressStep step, int done, int total) {
        if (terminal_.statusIsTerminal && !options_.quiet)
            boxes_.Progress(step, done, total);
    };
    return dialog;
}

std::optional<UnitReading> CommandRun::ReadUnit(operations::WorkRecord& facts, bool tellCompletion)
{
    const auto dialog = MakeDialog(facts);
    boxes_.Report(operations::ReadUnit(dialog->context), tellCompletion);
    if (boxes_.failed() || Stopped())
        return std::nullopt;
    // A read that completed has noted its history; without it nothing of the history is known.
    return ReadingOf(dialog->unit.Settings(), facts.history.value_or(protocol::HistoryReport{.numbersRead = 0}));
}

// A link at the output's name is refused, not followed: one planted under a name the user
// gave in a shared folder would send the output over a file of the user's elsewhere.
bool CommandRun::WriteLocalFile(const std::string& path, const std::string& text)
{
    const platform::ReplaceOutcome outcome = settings::ReplaceTextFile(path, text, platform::FileLinks::Refuse);
    if (outcome.result == platform::ReplaceResult::Written)
        return true;
    boxes_.Fail(path + " に書き込めません: " + settings::SystemErrorText(outcome.error), kExitLocalFile);
    return false;
}

// The unit's values go out as they are; each one the dialog would have shown otherwise is
// named, and the exit status tells a script that there were such.
int CommandRun::UnshowableStatus(const UnitReading& reading)
{
    const std::vector<std::string> lines = UnshowableValues(reading);
    for (const std::string& line : lines)
        boxes_.Say("警告: 装置の " + line);
    return lines.empty() ? kExitDone : kExitUnshowable;
}

// An output that would replace the work record is refused before the unit is read.
bool CommandRun::OutputIsNoInput(const std::string& label, const std::string& output)
{
    const std::string fault = output.empty() ? std::string() : OutputOverInputFault(label, output, {});
    if (!fault.empty())
        boxes_.Fail(fault, kExitRefused);
    return fault.empty();
}

std::optional<settings::SettingsValues> CommandRun::LoadSettingsFile(const std::string& path)
{
    std::string bytes;
    int error = 0;
    bool opened = false;
    if (!settings::ReadWholeSettingsFile(path, bytes, error, opened)) {
        boxes_.Fail(path + ": " +
                        (opened ? "ファイルの読み込み中にエラーが発生しました: " : "ファイルが開けませんでした: ") +
                        settings::SystemErrorText(error),
                    kExitRefused);
        return std::nullopt;
    }
    settings::SettingsValues values{};
    settings::StrictFileError fault;
    if (!settings::ParseStrictSettings(bytes, values, fault)) {
        boxes_.Fail(path + (fault.line > 0 ? ":" + std::to_string(fault.line) : std::string()) + ": " + fault.what,
                    kExitRefused);
        return std::nullopt;
    }
    return values;
}

bool CommandRun::PassesTheRules(const settings::SettingsValues& values)
{
    const operations::Outcome checked = operations::CheckBeforeWrite(values, boxes_);
    boxes_.Report(checked);
    return checked.Done();
}

// The lines on standard output stay plain data; which column is which goes with the messages.
int CommandRun::PrintDiff(const settings::SettingsValues& unit, const settings::SettingsValues& file)
{
    const std::vector<std::string> lines = DiffLines(unit, file);
    if (!lines.empty() && !options_.quiet)
        boxes_.Say("異なるキー (列: キー、項目、装置 " + port_ + " の値、ファイル " + options_.args[0] + " の値):");
    for (const std::string& line : lines)
        reading_ << line << "\n";
    return lines.empty() ? kExitDone : kExitDifferent;
}

int RunCommand(const CliOptions& options, const CommandOutput& out, std::ostream& status,
               const operations::StopRequest* stop, const Terminal& terminal)
{
    return CommandRun(options, out, status, stop, terminal).Run();
}

}  // namespace quivo::cli
