// CAboutDlg: the about box.
#pragma once

#include "ui/win32/template_dialog.h"

namespace quivo::ui {

/// Template 100: icon 128, "Tremolux 設定, Version 1.0", a second line, the build's full
/// version and OK. UI thread only.
class CAboutDlg final : public TemplateDialog {
public:
    CAboutDlg();

protected:
    BOOL OnInitDialog() override;
};

}  // namespace quivo::ui
