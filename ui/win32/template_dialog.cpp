// A dialog window built at run time from a template of res/, modal or modeless.
#include "ui/win32/template_dialog.h"

namespace quivo::ui {

TemplateDialog::TemplateDialog(const res::DialogTemplate& dialog, DialogStyle style) : image_(dialog, style) {}

TemplateDialog::~TemplateDialog()
{
    if (m_hWnd != nullptr)
        DestroyWindow(m_hWnd);
}

INT_PTR TemplateDialog::DoModal(HWND owner)
{
    ended_ = false;
    return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), image_.Get(), owner, DialogProc,
                                   reinterpret_cast<LPARAM>(this));
}

bool TemplateDialog::Create(HWND owner)
{
    ended_ = false;
    return CreateDialogIndirectParamW(GetModuleHandleW(nullptr), image_.Get(), owner, DialogProc,
                                      reinterpret_cast<LPARAM>(this)) != nullptr;
}

void TemplateDialog::EndDialog(INT_PTR result)
{
    ended_ = true;
    result_ = result;
    if (m_hWnd != nullptr)
        ::EndDialog(m_hWnd, result);
}

std::optional<INT_PTR> TemplateDialog::OnMessage(UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(LOWORD(wParam));
        return TRUE;
    }
    return std::nullopt;
}

INT_PTR CALLBACK TemplateDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* dialog = reinterpret_cast<TemplateDialog*>(lParam);
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        dialog->m_hWnd = window;
        return dialog->OnInitDialog();
    }
    auto* dialog = reinterpret_cast<TemplateDialog*>(GetWindowLongPtrW(window, DWLP_USER));
    if (dialog == nullptr)
        return FALSE;
    if (message == WM_NCDESTROY) {
        dialog->m_hWnd = nullptr;
        return FALSE;
    }
    return dialog->OnMessage(message, wParam, lParam).value_or(FALSE);
}

}  // namespace quivo::ui
