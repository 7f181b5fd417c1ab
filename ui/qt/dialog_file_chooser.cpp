// The import and export file dialogs, shown with Qt's own QFileDialog.
#include "ui/qt/dialog_file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace quivo::ui {
namespace {

// The name field opens with "*.csv". Qt would take a pattern there as the chosen file and
// return ".../*.csv"; a pattern is no file name, so OK does nothing until a name is given.
class PatternRefusingFileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override
    {
        for (const QString& file : selectedFiles())
            if (QFileInfo(file).fileName().contains(QRegularExpression(QStringLiteral("[*?]"))))
                return;
        QFileDialog::accept();
    }
};

}  // namespace

std::optional<std::string> DialogFileChooser::Choose(const operations::FileDialogRequest& request)
{
    const bool save = request.kind == operations::FileDialogKind::Save;
    PatternRefusingFileDialog dialog(&owner_, QString::fromStdString(request.title),
                                     QString::fromStdString(request.startFolder));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A name for import that names no file is handed on all the same: the import tells the
    // user in its own words that it cannot open the file.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt takes the text in a filter's last parentheses as its patterns, and "*.*" would then
    // list only names with a dot. Each filter ends in the patterns it means, and the hidden
    // details leave the combo box showing the words before them.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    const QString extension = QString::fromStdString(request.extension);
    const QString pattern = QStringLiteral("*.") + extension;
    const QStringList filters = {QStringLiteral("%1 ﾌｧｲﾙ(%2) (%2)").arg(extension, pattern),
                                 QStringLiteral("all files(*.*) (*)")};
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.front());
    dialog.setDefaultSuffix(extension);
    dialog.selectFile(request.proposedName.empty() ? pattern : QString::fromStdString(request.proposedName));
    // A window made while its owner is disabled starts disabled too.
    dialog.setEnabled(true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

}  // namespace quivo::ui
