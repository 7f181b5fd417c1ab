// CAboutDlg: the about box.
#pragma once

#include <QDialog>

namespace quivo::ui {

/// Template 100: the icon, "Tremolux 設定, Version 1.0", a second line, the build's full
/// version and OK. UI thread only.
class CAboutDlg final : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* owner = nullptr);
};

}  // namespace quivo::ui
