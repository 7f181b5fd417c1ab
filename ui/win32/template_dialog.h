// A dialog window built at run time from a template of res/, modal or modeless.
#pragma once

#include <windows.h>

#include <optional>

#include "ui/win32/dialog_template_image.h"

namespace quivo::ui {

/// Owns the window it makes: a modeless window still open is destroyed with the object.
/// OK and cancel (Enter on the default button, Escape) end the dialog with IDOK or IDCANCEL
/// unless a derived class handles them. UI thread only.
class TemplateDialog {
public:
    TemplateDialog(const res::DialogTemplate& dialog, DialogStyle style);
    virtual ~TemplateDialog();
    TemplateDialog(const TemplateDialog&) = delete;
    TemplateDialog& operator=(const TemplateDialog&) = delete;

    /// Runs the dialog modally over `owner` (may be null) and returns its end result;
    /// -1 when the window could not be made.
    INT_PTR DoModal(HWND owner);
    /// Makes the dialog as a modeless window owned by `owner`; false when it could not be made.
    bool Create(HWND owner);

    /// Ends the dialog with `result`: a modal one returns from DoModal, a modeless one is hidden.
    void EndDialog(INT_PTR result);
    /// True once EndDialog has run.
    bool Ended() const { return ended_; }
    INT_PTR Result() const { return result_; }

    /// The dialog's window while it exists, else null.
    HWND GetSafeHwnd() const { return m_hWnd; }

protected:
    /// Runs once the controls exist; TRUE puts the focus on the first tab stop.
    virtual BOOL OnInitDialog() { return TRUE; }
    /// Any other message: the dialog procedure's result when handled, nothing to leave the
    /// message to the dialog manager. A notification's own result goes to DWLP_MSGRESULT.
    virtual std::optional<INT_PTR> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd = nullptr;

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    DialogTemplateImage image_;
    bool ended_ = false;
    INT_PTR result_ = 0;
};

}  // namespace quivo::ui
