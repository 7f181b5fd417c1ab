// The import and export file dialogs, shown with Qt's own (not the desktop's) QFileDialog.
#pragma once

#include <QWidget>

#include "operations/file_chooser.h"

namespace quivo::ui {

/// A modal file dialog owned by one window: the request's title and start folder, the
/// filters of the request's extension, "csv ﾌｧｲﾙ(*.csv)" (chosen) and "all files(*.*)"
/// (every file), "*.csv" in the name field, ".csv" added to a name without suffix, and a
/// question before a file is overwritten. The open dialog too returns a name that names no
/// file. A pattern in the name field ("*.csv") is not taken as the chosen file.
/// It leaves the process's current directory as it is. UI thread only.
class DialogFileChooser final : public operations::FileChooser {
public:
    explicit DialogFileChooser(QWidget& owner) : owner_(owner) {}
    std::optional<std::string> Choose(const operations::FileDialogRequest& request) override;

private:
    QWidget& owner_;
};

}  // namespace quivo::ui
