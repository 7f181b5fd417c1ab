// CSeismicClassDlg: the reference table of the ten seismic intensity classes.
#pragma once

#include "ui/win32/template_dialog.h"

namespace quivo::ui {

/// Template 131: each class with its range of instrumental intensity and what people feel.
/// Read-only; opens with no row selected and the focus on OK. UI thread only.
class CSeismicClassDlg final : public TemplateDialog {
public:
    CSeismicClassDlg();

    /// The table, list 1065, while the dialog is open.
    HWND List() const;

protected:
    BOOL OnInitDialog() override;
};

}  // namespace quivo::ui
