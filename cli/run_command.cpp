// Running one command of quivo-cli on headless dialogs.
#include "cli/run_command.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>

#include "cli/backup_file.h"
#include "cli/console_boxes.h"
#include "cli/exit_codes.h"
#include "cli/intensity_command.h"
#include "cli/output_file.h"
#include "cli/port_choice.h"
#include "cli/port_listing.h"
#include "cli/preview_command.h"
#include "cli/report_command.h"
#include "cli/unit_reading.h"
#include "cli/work_log.h"
#include "cli/write_report.h"
#include "operations/dated_backup.h"
#include "operations/headless_wait_notice.h"
#include "operations/held_unit_view.h"
#include "operations/operation_table.h"
#include "operations/read_from_device.h"
#include "operations/test_outputs.h"
#include "operations/work_recorder.h"
#include "operations/write_to_device.h"
#include "platform/process/program_environment.h"
#include "settings/strict_settings_file.h"
#include "settings/text_file.h"

namespace quivo::cli {
namespace {

// The command line chooses no files through a dialog.
class NoFileDialog : public operations::FileChooser {
public:
    std::optional<std::string> Choose(const operations::FileDialogRequest&) override { return std::nullopt; }
};

// The start-up directory only seeds the dialog's file dialogs; a working folder that was
// deleted under the shell leaves it empty, and the operation's own file step reports it.
// UTF-8 with the system's separator at the end: a narrow string() would be in the ANSI
// code page on Windows, where a Japanese folder name is lost.
std::string StartDirectory()
{
    std::error_code error;
    const std::filesystem::path current = std::filesystem::current_path(error);
    if (error)
        return {};
    const std::u8string utf8 = (current / "").u8string();
    return {utf8.begin(), utf8.end()};
}

// Bytes on the wire as one readable line: CR, LF and other control bytes escaped.
std::string Visible(std::string_view bytes)
{
    std::string shown;
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\r')
            shown += "\\r";
        else if (c == '\n')
            shown += "\\n";
        else if (byte < 0x20 || byte >= 0x7F) {
            constexpr char hex[] = "0123456789ABCDEF";
            shown += std::string("\\x") + hex[byte >> 4] + hex[byte & 15];
        } else
            shown += c;
    }
    return shown;
}

// An output the test command switches, with the dialog's buttons for it.
const operations::TestOutput* FindTestOutput(const std::string& name)
{
    for (const operations::TestOutput& output : operations::kTestOutputs)
        if (name == output.name)
            return &output;
    return nullptr;
}

// A command the user can run as shown to reach the same unit: with the port named, since
// the one chosen by -p would not be chosen again without it. A name a shell would split or
// expand is quoted.
std::string CommandOnPort(const std::string& command, const std::string& port)
{
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/._-:\\";
    if (!port.empty() && port.find_first_not_of(kPlain) == std::string::npos)
        return "quivo-cli " + command + " -p " + port;
    std::string quoted;
    for (char c : port)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return "quivo-cli " + command + " -p '" + quoted + "'";
}

// The command line has no panel to show read values on and no button to release PC mode.
operations::FrontEndWording CommandLineWording(const std::string& port)
{
    return {"「" + CommandOnPort("pc-exit", port) + "」を実行してください。", "読み込んだ値は出力していません。",
            "履歴は読み込んでいません。読み込んだ設定値も出力していません。"};
}

// One operation's front: the chosen port and the settings it holds, as values.
struct HeadlessDialog {
    HeadlessDialog(const std::string& port, operations::MessageBoxes& boxes, const operations::StopRequest* stop,
                   const settings::SettingsValues& settings)
        : unit(port, settings), context{unit, boxes, files, notices, serial, StartDirectory()}
    {
        context.stop = stop;
        context.wording = CommandLineWording(port);
        // The command keeps the backup and checks the write under its own options.
        context.guardedWrite = false;
    }

    operations::HeldUnitView unit;
    operations::HeadlessWindowState window;
    operations::HeadlessWaitNotices notices{window};
    link::SerialPort serial;
    NoFileDialog files;
    operations::DialogContext context;
};

class CommandRun {
public:
    CommandRun(const CliOptions& options, const CommandOutput& out, std::ostream& status,
               const operations::StopRequest* stop, const Terminal& terminal)
        : options_(options), out_(out), status_(status), stop_(stop), terminal_(terminal),
          boxes_(Settings(), status, terminal.answers != nullptr ? *terminal.answers : emptyAnswers_)
    {}

    int Run()
    {
        const int status = FinishTheReading(RunAndTell());
        RecordTheJob(status);
        return status;
    }

private:
    // Every command that came to the unit leaves its record, failed and stopped ones too; a
    // record that cannot be written is told and changes nothing of the command's status.
    void RecordTheJob(int status)
    {
        if (facts_.operation.empty())
            return;
        facts_.exitStatus = status;
        const bool ok = !boxes_.failed() && !Stopped();
        if (const auto failure =
                recorder_.Append(operations::CompletedRecord(facts_, ok, boxes_.message(), port_, recorder_.program())))
            boxes_.Say(*failure);
    }

    // The record tells what the user was told: a reading that could not be put out fails
    // the command, also after the unit's part went through.
    int FinishTheReading(int status)
    {
        if (readingReady_)
            out_.stream << output_.view();
        const int error = out_.finish();
        if (error == 0)
            return status;
        boxes_.Fail("標準出力に書き込めません: " + settings::SystemErrorText(error), kExitLocalFile);
        return status == kExitDone ? kExitLocalFile : status;
    }

    int RunAndTell()
    {
        if (Stopped()) {
            boxes_.Say("中断しました。装置には何も送信していません。");
            return kExitStoppedBase + stop_->Reason();
        }
        if (NeedsUnit(options_.command) && !ChooseThePort())
            return boxes_.exitStatus();
        const int status = RunTheCommand();
        if (Stopped()) {
            TellStop();
            // A failure stands over the stop, whether it came before the stop took effect or
            // while the stop took the unit out of PC mode: its status tells more of the state
            // the unit was left in.
            return boxes_.failed() ? boxes_.exitStatus() : kExitStoppedBase + stop_->Reason();
        }
        if (boxes_.failed()) {
            // A write that failed part way: the failure's own message does not tell how far
            // it had come.
            if (write_.PartWay())
                boxes_.SayOfPort(WriteReport(write_));
            return boxes_.exitStatus();
        }
        readingReady_ = true;
        return status;
    }

    // What the stopped command did as a whole. A write says what reached the unit; another
    // command, the notice of the operation it stopped, or that its operation had already
    // gone to its end. A stopped command prints nothing of what it read.
    void TellStop()
    {
        if (options_.command == "write") {
            // Unless a failure said otherwise, every operation of the write left PC mode, or
            // stopped before it entered it.
            const std::string report = WriteReport(write_) + (boxes_.failed() ? "" : "PCモードは解除されています。");
            boxes_.SayOfPort((boxes_.failed() ? "" : "中断しました。") + report);
            return;
        }
        if (boxes_.failed())
            return;
        if (!boxes_.stopNotice().empty())
            boxes_.SayOfPort(boxes_.stopNotice());
        else if (NeedsUnit(options_.command))
            boxes_.SayOfPort("中断しました。実行中の操作は最後まで行いましたが、何も出力していません。");
        else
            boxes_.Say("中断しました。");
    }

    ConsoleSettings Settings() const
    {
        return {options_.command, options_.yes, options_.quiet, terminal_.inputIsTerminal};
    }

    bool Stopped() const { return stop_ != nullptr && stop_->Requested(); }

    bool ChooseThePort()
    {
        const std::optional<std::string> fromEnvironment = platform::EnvironmentValue("QUIVO_PORT");
        const PortChoice choice = ChoosePort(options_.port, fromEnvironment ? fromEnvironment->c_str() : nullptr,
                                             platform::ListSerialPorts());
        if (choice.port.empty()) {
            boxes_.Fail(choice.error, choice.exitStatus);
            return false;
        }
        port_ = choice.port;
        boxes_.SetPort(port_);
        return true;
    }

    // The operation notes its facts in `facts`: the command's own record, or one of a read
    // that is part of a write.
    std::unique_ptr<HeadlessDialog> MakeDialog(operations::WorkRecord& facts,
                                               const settings::SettingsValues& settings = settings::kStartValues)
    {
        auto dialog = std::make_unique<HeadlessDialog>(port_, boxes_, stop_, settings);
        dialog->context.record = &facts;
        if (options_.verbose) {
            dialog->serial.SetTrace(
                [this](bool sent, std::string_view bytes) { boxes_.Line((sent ? "> " : "< ") + Visible(bytes)); });
        }
        dialog->context.progress = [this](const std::string& step, int done, int total) {
            if (terminal_.statusIsTerminal && !options_.quiet)
                boxes_.Progress(step, done, total);
        };
        return dialog;
    }

    std::unique_ptr<HeadlessDialog> MakeDialog() { return MakeDialog(facts_); }

    int RunTheCommand()
    {
        const std::string& command = options_.command;
        if (command == "ports")
            return Ports();
        if (command == "preview")
            return RunPreview(options_, output_, boxes_);
        if (command == "intensity")
            return RunIntensity(options_, output_, boxes_);
        // The log goes out as it is read, however large the record.
        if (command == "log")
            return ShowWorkLog(options_, out_.stream, boxes_);
        if (command == "read")
            return Read();
        if (command == "report")
            return Report();
        if (command == "export")
            return Export();
        if (command == "check")
            return Check();
        if (command == "diff")
            return Diff();
        if (command == "write")
            return Write();
        if (command == "test")
            return Test();
        return Maintenance();
    }

    // A script that takes the first port listed must learn that there is none; the JSON
    // array stays valid, and empty.
    int Ports()
    {
        const std::vector<platform::SerialPortInfo> ports = platform::DescribeSerialPorts();
        output_ << (options_.json ? PortListingJson(ports) : PortListingText(ports));
        if (!ports.empty())
            return kExitDone;
        boxes_.Say("シリアルポートが見つかりません");
        return kExitPort;
    }

    // Runs the dialog's read; the reading, or nothing when it failed (already told). Only
    // the read command tells that its read completed.
    std::optional<UnitReading> ReadUnit(operations::WorkRecord& facts)
    {
        const auto dialog = MakeDialog(facts);
        boxes_.Report(operations::ReadUnit(dialog->context), options_.command == "read");
        if (boxes_.failed() || Stopped())
            return std::nullopt;
        // A read that completed has noted its history; without it nothing of the history is known.
        return ReadingOf(dialog->unit.Settings(), facts.history.value_or(protocol::HistoryReport{.numbersRead = 0}));
    }

    std::optional<UnitReading> ReadUnit() { return ReadUnit(facts_); }

    // A link at the output's name is refused, not followed: one planted under a name the user
    // gave in a shared folder would send the output over a file of the user's elsewhere.
    bool WriteLocalFile(const std::string& path, const std::string& text)
    {
        const platform::ReplaceOutcome outcome = settings::ReplaceTextFile(path, text, platform::FileLinks::Refuse);
        if (outcome.result == platform::ReplaceResult::Written)
            return true;
        boxes_.Fail(path + " に書き込めません: " + settings::SystemErrorText(outcome.error), kExitLocalFile);
        return false;
    }

    // The unit's values go out as they are; each one the dialog would have shown otherwise
    // is named, and the exit status tells a script that there were such.
    int UnshowableStatus(const UnitReading& reading)
    {
        const std::vector<std::string> lines = UnshowableValues(reading);
        for (const std::string& line : lines)
            boxes_.Say("警告: 装置の " + line);
        return lines.empty() ? kExitDone : kExitUnshowable;
    }

    // An output that would replace the work record is refused before the unit is read.
    bool OutputIsNoInput(const std::string& label, const std::string& output)
    {
        const std::string fault = output.empty() ? std::string() : OutputOverInputFault(label, output, {});
        if (!fault.empty())
            boxes_.Fail(fault, kExitRefused);
        return fault.empty();
    }

    int Read()
    {
        if (!OutputIsNoInput("-o の ", options_.output))
            return kExitRefused;
        const auto reading = ReadUnit();
        if (!reading)
            return boxes_.exitStatus();
        if (options_.json) {
            output_ << ReadingJson(*reading);
            return UnshowableStatus(*reading);
        }
        if (options_.output.empty())
            output_ << reading->exportText;
        else if (!WriteLocalFile(options_.output, reading->exportText))
            return kExitLocalFile;
        output_ << MaximumAndHistoryCsv(*reading);
        return UnshowableStatus(*reading);
    }

    // The job is the report: its record keeps the read made for it under that name.
    int Report()
    {
        if (!OutputIsNoInput("-o の ", options_.output))
            return kExitRefused;
        const auto reading = ReadUnit();
        if (!facts_.operation.empty())
            facts_.operation = "report";
        if (!reading)
            return boxes_.exitStatus();
        const ReportPage page = ReportPageOf(options_, port_, *reading);
        if (!WriteLocalFile(options_.output, page.html))
            return kExitLocalFile;
        // A report without the job's tests is no complete report: a script must learn it too.
        if (!page.recordFault.empty()) {
            boxes_.Fail(page.recordFault + "。" + options_.output + " の設定報告書には動作試験を載せていません",
                        kExitLocalFile);
            return kExitLocalFile;
        }
        if (!options_.quiet)
            boxes_.Say(options_.output + " に設定報告書を書き込みました");
        return UnshowableStatus(*reading);
    }

    int Export()
    {
        if (!OutputIsNoInput("", options_.args[0]))
            return kExitRefused;
        const auto reading = ReadUnit();
        if (!reading || !WriteLocalFile(options_.args[0], reading->exportText))
            return boxes_.exitStatus();
        if (!options_.quiet)
            boxes_.Say(options_.args[0] + " に書き込みました");
        return UnshowableStatus(*reading);
    }

    // The strict file, refused before any port is opened.
    std::optional<settings::SettingsValues> LoadFile(const std::string& path)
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

    // The file's values, checked by the dialog's rules.
    bool PassesTheRules(const settings::SettingsValues& values)
    {
        const operations::Outcome checked = operations::CheckBeforeWrite(values, boxes_);
        boxes_.Report(checked);
        return checked.Done();
    }

    int Check()
    {
        const auto values = LoadFile(options_.args[0]);
        if (!values)
            return kExitRefused;
        if (!PassesTheRules(*values))
            return kExitRefused;
        if (!options_.quiet)
            boxes_.Say(options_.args[0] + ": 問題ありません");
        return kExitDone;
    }

    // The lines on standard output stay plain data; which column is which goes with the
    // messages.
    int PrintDiff(const settings::SettingsValues& unit, const settings::SettingsValues& file)
    {
        const std::vector<std::string> lines = DiffLines(unit, file);
        if (!lines.empty() && !options_.quiet)
            boxes_.Say("異なるキー (列: キー、項目、装置 " + port_ + " の値、ファイル " + options_.args[0] + " の値):");
        for (const std::string& line : lines)
            output_ << line << "\n";
        return lines.empty() ? kExitDone : kExitDifferent;
    }

    int Diff()
    {
        const auto values = LoadFile(options_.args[0]);
        if (!values)
            return kExitRefused;
        const auto reading = ReadUnit();
        if (!reading)
            return boxes_.exitStatus();
        return PrintDiff(reading->values, *values);
    }

    // Reads the unit back after the write and names every key that did not take.
    int Verify(const settings::SettingsValues& values)
    {
        operations::WorkRecord readBack;
        const auto reading = ReadUnit(readBack);
        if (!reading)
            return boxes_.exitStatus();
        const std::vector<std::string> lines = DiffLines(reading->values, values);
        facts_.verified = lines.empty();
        if (lines.empty()) {
            if (!options_.quiet)
                boxes_.SayOfPort("書き込み後に読み返した装置の値は、すべてファイルと一致しました");
            return kExitDone;
        }
        std::string listed;
        for (const std::string& line : lines)
            listed += "\n" + line;
        boxes_.Fail(port_ + ": 書き込み後の装置の値がファイルと異なります (列: キー、項目、装置 " + port_ +
                        " の値、ファイル " + options_.args[0] + " の値):" + listed,
                    kExitDifferent);
        return kExitDifferent;
    }

    // The unit's settings as they were, in a file of their own; false when they could not
    // be kept (already told).
    bool SaveBackup(const settings::SettingsValues& values)
    {
        const std::string text = settings::SettingsValuesText(values);
        std::string path = options_.backup;
        if (path.empty()) {
            const operations::SavedBackup saved = operations::SaveDatedBackup(text);
            path = saved.path;
            if (saved.outcome.result != platform::ReplaceResult::Written) {
                boxes_.Fail(path + " に書き込めません: " + settings::SystemErrorText(saved.outcome.error),
                            kExitLocalFile);
                return false;
            }
        } else if (!WriteLocalFile(path, text)) {
            return false;
        }
        if (!options_.quiet)
            boxes_.Say("書き込み前の設定を " + path + " に保存しました");
        return true;
    }

    int Write()
    {
        // The backup would replace the very settings that are to be written with the old ones.
        if (!options_.backup.empty() && SameFile(options_.backup, options_.args[0])) {
            boxes_.Fail("--backup の " + options_.backup + " は書き込む設定ファイル " + options_.args[0] +
                            " と同じファイルです。別のファイルを指定してください",
                        kExitRefused);
            return kExitRefused;
        }
        const auto values = LoadFile(options_.args[0]);
        if (!values)
            return kExitRefused;
        if (!PassesTheRules(*values))
            return kExitRefused;
        const auto dialog = MakeDialog(facts_, *values);
        if (options_.dryRun) {
            const auto reading = ReadUnit();
            return reading ? PrintDiff(reading->values, *values) : boxes_.exitStatus();
        }
        // From here the write talks to the unit: its record is kept, also when the read of
        // the settings before fails.
        facts_.operation = "write";
        facts_.sent = *values;
        if (!options_.noBackup) {
            operations::WorkRecord backupRead;
            const auto before = ReadUnit(backupRead);
            if (!before)
                return boxes_.exitStatus();
            facts_.before = before->values;
            if (!SaveBackup(before->values))
                return kExitLocalFile;
        }
        write_.started = true;
        const operations::Outcome upload = operations::WriteUnit(dialog->context);
        if (upload.write)
            write_.course = *upload.write;
        boxes_.Report(upload, true);
        const bool written = upload.Done();
        if (!written)
            return boxes_.exitStatus();
        if (options_.noVerify) {
            write_.check = WriteRecord::Check::Skipped;
            if (!options_.quiet)
                boxes_.SayOfPort("書き込み後の確認は --no-verify により行っていません");
            return kExitDone;
        }
        if (Stopped())
            return kExitDone;
        write_.check = WriteRecord::Check::Interrupted;
        const int verified = Verify(*values);
        if (!Stopped() && (verified == kExitDone || verified == kExitDifferent))
            write_.check = WriteRecord::Check::Done;
        return verified;
    }

    // The unit keeps an output switched on after the command has ended: the user is told
    // which it was and how to switch it off.
    int Test()
    {
        const operations::TestOutput* output = FindTestOutput(options_.args[0]);
        const std::string& state = options_.args[1];
        if (output == nullptr || (state != "on" && state != "off")) {
            boxes_.Fail("test には a, b, c, buzzer のどれかと on か off を指定してください", kExitRefused);
            return kExitRefused;
        }
        const bool on = state == "on";
        const auto dialog = MakeDialog();
        boxes_.Report(operations::TestOperation(output->output, on).run(dialog->context));
        if (boxes_.failed() || !boxes_.stopNotice().empty() || options_.quiet)
            return boxes_.exitStatus();
        if (on)
            boxes_.SayOfPort(std::string(output->label) + "の動作試験を開始しました (ONのままです)。止めるには " +
                             CommandOnPort(std::string("test ") + output->name + " off", port_) +
                             " を実行してください");
        else
            boxes_.SayOfPort(std::string(output->label) + "の動作試験を停止しました");
        return boxes_.exitStatus();
    }

    // From a shell a typo must not change anything, so each asks first: the erasing ones
    // with the question the dialog asks too, the PC-mode release, which the dialog does at a
    // click, with one of its own.
    int Maintenance()
    {
        struct Step {
            const char* command;
            const char* question;  // none: the operation asks its own
            operations::Operation operation;
            const char* done;
        };
        for (const Step step :
             {Step{"clear-max", nullptr, operations::Operation::ClearMaximum, "計測最大震度をクリアしました"},
              Step{"delete-history", nullptr, operations::Operation::DeleteHistory, "履歴を消去しました"},
              Step{"pc-exit", "PCモードを解除しますか?", operations::Operation::ReleasePcMode,
                   "PCモードを解除しました"}}) {
            if (options_.command != step.command)
                continue;
            if (step.question != nullptr &&
                boxes_.Show(step.question, "", operations::BoxButtons::YesNoDefaultNo) != operations::BoxAnswer::Yes)
                return boxes_.exitStatus();
            const auto dialog = MakeDialog();
            boxes_.Report(operations::EntryOf(step.operation).run(dialog->context));
            if (!boxes_.failed() && boxes_.stopNotice().empty() && !options_.quiet)
                boxes_.SayOfPort(step.done);
            return boxes_.exitStatus();
        }
        return kExitRefused;
    }

    const CliOptions& options_;
    const CommandOutput& out_;
    std::ostream& status_;
    const operations::StopRequest* stop_;
    Terminal terminal_;
    std::istringstream emptyAnswers_;
    ConsoleBoxes boxes_;
    operations::WorkRecorder recorder_{"quivo-cli"};
    operations::WorkRecord facts_;  // what the record of the command's job keeps
    std::string port_;
    WriteRecord write_;
    std::ostringstream output_;  // goes out only when the command did not fail
    bool readingReady_ = false;
};

}  // namespace

int RunCommand(const CliOptions& options, const CommandOutput& out, std::ostream& status,
               const operations::StopRequest* stop, const Terminal& terminal)
{
    return CommandRun(options, out, status, stop, terminal).Run();
}

}  // namespace quivo::cli
