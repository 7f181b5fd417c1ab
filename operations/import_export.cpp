// Loading the settings from a file the user picks, and saving them to one.
#include "operations/import_export.h"

#include "operations/device_session.h"
#include "operations/operation_table.h"
#include "operations/proposed_file_name.h"
#include "settings/settings_check.h"
#include "settings/strict_settings_file.h"
#include "settings/text_file.h"

namespace quivo::operations {
namespace {

constexpr const char* kCannotOpen = "ファイルが開けませんでした。";

// A value the panel cannot show leaves its list without a selection; the import still
// applies the rest, and the user learns it now rather than at the next write.
std::string UnselectedFieldsNote(const settings::SettingsValues& values)
{
    const std::vector<std::string> fields = settings::UnchosenListNames(values);
    if (fields.empty())
        return {};
    std::string note =
        "\nただし、次の項目はファイルの値を表示できないため選択されていません。"
        "書き込む前に選択して下さい。";
    for (const std::string& field : fields)
        note += "\n" + field;
    return note;
}

// Every line of the file is shown in file order, blank ones and unknown keys passed over;
// lines shown before a read error stay shown. End when the file was read to its end, Error
// when reading failed part way.
settings::ReadStatus ShowSettingsFile(UnitView& unit, settings::TextFileReader& file)
{
    std::string line;
    settings::ReadStatus status;
    while ((status = file.ReadLine(line)) == settings::ReadStatus::Line)
        ShowSettingsLine(unit, line);
    return status;
}

}  // namespace

Outcome ImportSettings(DialogContext& context)
{
    const std::string caption(EntryOf(Operation::ImportSettings).caption);
    const auto path =
        context.files.Choose({FileDialogKind::Open, "名前を付けて保存:インポート", context.startDirectory});
    if (!path)
        return {OutcomeKind::RefusedByUser};
    settings::TextFileReader reader;
    if (!reader.Open(*path))
        return Tell(context, OutcomeKind::LocalFileError, kCannotOpen, caption);
    const settings::ReadStatus status = ShowSettingsFile(context.unit, reader);
    reader.Close();
    if (context.startValues != nullptr)
        context.startValues->MarkChosen();
    // Lines applied before a read error stay applied; the user learns the file was cut short.
    if (status == settings::ReadStatus::Error)
        return Tell(context, OutcomeKind::LocalFileError,
                    "ファイルの読み込み中にエラーが発生しました。\n" + settings::SystemErrorText(reader.error()),
                    caption);
    return Tell(context, OutcomeKind::Done,
                "インポートが完了しました。" + UnselectedFieldsNote(context.unit.Settings()), caption);
}

Outcome ExportSettings(DialogContext& context)
{
    const std::string caption(EntryOf(Operation::ExportSettings).caption);
    const auto path = context.files.Choose({FileDialogKind::Save, "名前を付けて保存:エクスポート",
                                            context.startDirectory, "csv", ProposedFileNameNow("設定", "csv")});
    if (!path)
        return {OutcomeKind::RefusedByUser};
    const settings::SettingsValues values = context.unit.Settings();
    if (context.record != nullptr) {
        context.record->operation = EntryOf(Operation::ExportSettings).recordName;
        context.record->file = *path;
        context.record->exported = values;
    }
    const platform::ReplaceOutcome outcome = settings::ReplaceTextFile(*path, settings::SettingsValuesText(values));
    switch (outcome.result) {
    case platform::ReplaceResult::OpenFailed:
        return Tell(context, OutcomeKind::LocalFileError, kCannotOpen, caption);
    case platform::ReplaceResult::WriteFailed:
        return Tell(context, OutcomeKind::LocalFileError,
                    "ファイルの書き込み中にエラーが発生しました。\n" + settings::SystemErrorText(outcome.error),
                    caption);
    case platform::ReplaceResult::Written:
        break;
    }
    return Tell(context, OutcomeKind::Done, "エクスポートが完了しました。", caption);
}

}  // namespace quivo::operations
