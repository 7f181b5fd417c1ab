// Loading the panel from a settings file the user picks, and saving it to one.
#include "operations/import_export.h"

#include "operations/device_session.h"
#include "settings/panel_binding.h"
#include "settings/settings_validation.h"
#include "settings/text_file.h"

namespace quivo::operations {
namespace {

constexpr const char* kImportCaption = "OnBnClickedButtonImport";
constexpr const char* kExportCaption = "OnBnClickedButtonExport";
constexpr const char* kCannotOpen = "ファイルが開けませんでした。";

// A value the panel cannot show leaves its list without a selection; the import still
// applies the rest, and the user learns it now rather than at the next write.
std::string UnselectedFieldsNote(const panel::Panel& panel)
{
    const std::vector<std::string> fields = settings::FieldsWithoutSelection(panel);
    if (fields.empty())
        return {};
    std::string note =
        "\nただし、次の項目はファイルの値を表示できないため選択されていません。"
        "書き込む前に選択して下さい。";
    for (const std::string& field : fields)
        note += "\n" + field;
    return note;
}

}  // namespace

Outcome OnBnClickedButtonImport(DialogContext& context)
{
    const auto path =
        context.files.Choose({panel::FileDialogKind::Open, "名前を付けて保存:インポート", context.startDirectory});
    if (!path)
        return {OutcomeKind::RefusedByUser};
    settings::TextFileReader reader;
    if (!reader.Open(*path))
        return Tell(context, OutcomeKind::LocalFileError, kCannotOpen, kImportCaption);
    const settings::ReadStatus status = settings::ApplySettingsFile(context.panel, reader);
    reader.Close();
    if (context.startValues != nullptr)
        context.startValues->MarkChosen();
    // Lines applied before a read error stay applied; the user learns the file was cut short.
    if (status == settings::ReadStatus::Error)
        return Tell(context, OutcomeKind::LocalFileError,
                    "ファイルの読み込み中にエラーが発生しました。\n" + settings::SystemErrorText(reader.error()),
                    kImportCaption);
    return Tell(context, OutcomeKind::Done, "インポートが完了しました。" + UnselectedFieldsNote(context.panel),
                kImportCaption);
}

Outcome OnBnClickedButtonExport(DialogContext& context)
{
    const auto path =
        context.files.Choose({panel::FileDialogKind::Save, "名前を付けて保存:エクスポート", context.startDirectory});
    if (!path)
        return {OutcomeKind::RefusedByUser};
    const platform::ReplaceOutcome outcome =
        settings::ReplaceTextFile(*path, settings::BuildSettingsText(context.panel));
    switch (outcome.result) {
    case platform::ReplaceResult::OpenFailed:
        return Tell(context, OutcomeKind::LocalFileError, kCannotOpen, kExportCaption);
    case platform::ReplaceResult::WriteFailed:
        return Tell(context, OutcomeKind::LocalFileError,
                    "ファイルの書き込み中にエラーが発生しました。\n" + settings::SystemErrorText(outcome.error),
                    kExportCaption);
    case platform::ReplaceResult::Written:
        break;
    }
    return Tell(context, OutcomeKind::Done, "エクスポートが完了しました。", kExportCaption);
}

}  // namespace quivo::operations
