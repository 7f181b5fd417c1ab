// The import and export file dialogs: the common open and save dialogs.
#pragma once

#include "operations/file_chooser.h"
#include "ui/win32/template_dialog.h"

namespace quivo::ui {

/// A modal dialog owned by one window, in the classic (not the Vista) style: the request's
/// title and start folder, the filters of the request's extension, "csv ﾌｧｲﾙ(*.csv)"
/// (chosen) and "all files(*.*)", "*.csv" in the name field, ".csv" added to a name without
/// extension, and a question
/// before a file is overwritten. No flag demands that the file exist. It leaves the process's
/// current directory as it is. UI thread only.
class DialogFileChooser final : public operations::FileChooser {
public:
    explicit DialogFileChooser(const TemplateDialog& owner) : owner_(owner) {}
    std::optional<std::string> Choose(const operations::FileDialogRequest& request) override;

private:
    const TemplateDialog& owner_;
};

}  // namespace quivo::ui
