// quivo-cli write: a strict settings file checked, the unit's settings kept as a backup,
// written and stored, then read back and compared.
#include "cli/backup_file.h"
#include "cli/exit_codes.h"
#include "cli/run_command.h"
#include "operations/dated_backup.h"
#include "operations/write_to_device.h"
#include "settings/text_file.h"

namespace quivo::cli {
namespace {

class WriteRun {
public:
    explicit WriteRun(CommandRun& run) : run_(run), options_(run.options()), write_(run.TrackWrite()) {}

    int Run()
    {
        // The backup would replace the very settings that are to be written with the old ones.
        if (!options_.backup.empty() && SameFile(options_.backup, File())) {
            run_.boxes().Fail("--backup の " + options_.backup + " は書き込む設定ファイル " + File() +
                                  " と同じファイルです。別のファイルを指定してください",
                              kExitRefused);
            return kExitRefused;
        }
        const auto values = run_.LoadSettingsFile(File());
        if (!values)
            return kExitRefused;
        if (!run_.PassesTheRules(*values))
            return kExitRefused;
        const auto dialog = run_.MakeDialog(run_.job(), *values);
        if (options_.dryRun) {
            const auto reading = run_.ReadUnit();
            return reading ? run_.PrintDiff(reading->values, *values) : run_.boxes().exitStatus();
        }
        // From here the write talks to the unit: its record is kept, also when the read of
        // the settings before fails.
        operations::WorkRecord& job = run_.job();
        job.operation = "write";
        job.sent = *values;
        if (!options_.noBackup) {
            operations::WorkRecord backupRead;
            const auto before = run_.ReadUnit(backupRead);
            if (!before)
                return run_.boxes().exitStatus();
            job.before = before->values;
            if (!SaveBackup(before->values))
                return kExitLocalFile;
        }
        write_.started = true;
        const operations::Outcome upload = operations::WriteUnit(dialog->context);
        if (upload.write)
            write_.course = *upload.write;
        run_.boxes().Report(upload, true);
        if (!upload.Done())
            return run_.boxes().exitStatus();
        if (options_.noVerify) {
            write_.check = WriteRecord::Check::Skipped;
            if (!options_.quiet)
                run_.boxes().SayOfPort("書き込み後の確認は --no-verify により行っていません");
            return kExitDone;
        }
        if (run_.Stopped())
            return kExitDone;
        write_.check = WriteRecord::Check::Interrupted;
        const int verified = Verify(*values);
        if (!run_.Stopped() && (verified == kExitDone || verified == kExitDifferent))
            write_.check = WriteRecord::Check::Done;
        return verified;
    }

private:
    const std::string& File() const { return options_.args[0]; }

    // The unit's settings as they were, in a file of their own; false when they could not be
    // kept (already told).
    bool SaveBackup(const settings::SettingsValues& values)
    {
        const std::string text = settings::SettingsValuesText(values);
        std::string path = options_.backup;
        if (path.empty()) {
            const operations::SavedBackup saved = operations::SaveDatedBackup(text);
            path = saved.path;
            if (saved.outcome.result != platform::ReplaceResult::Written) {
                run_.boxes().Fail(path + " に書き込めません: " + settings::SystemErrorText(saved.outcome.error),
                                  kExitLocalFile);
                return false;
            }
        } else if (!run_.WriteLocalFile(path, text)) {
            return false;
        }
        run_.job().file = path;
        if (!options_.quiet)
            run_.boxes().Say("書き込み前の設定を " + path + " に保存しました");
        return true;
    }

    // Reads the unit back after the write and names every key that did not take.
    int Verify(const settings::SettingsValues& values)
    {
        operations::WorkRecord readBack;
        const auto reading = run_.ReadUnit(readBack);
        if (!reading)
            return run_.boxes().exitStatus();
        const std::vector<std::string> lines = DiffLines(reading->values, values);
        run_.job().verified = lines.empty();
        if (lines.empty()) {
            if (!options_.quiet)
                run_.boxes().SayOfPort("書き込み後に読み返した装置の値は、すべてファイルと一致しました");
            return kExitDone;
        }
        std::string listed;
        for (const std::string& line : lines)
            listed += "\n" + line;
        const std::string& port = run_.port();
        run_.boxes().Fail(port + ": 書き込み後の装置の値がファイルと異なります (列: キー、項目、装置 " + port +
                              " の値、ファイル " + File() + " の値):" + listed,
                          kExitDifferent);
        return kExitDifferent;
    }

    CommandRun& run_;
    const CliOptions& options_;
    WriteRecord& write_;
};

}  // namespace

int RunWrite(CommandRun& run)
{
    return WriteRun(run).Run();
}

}  // namespace quivo::cli
