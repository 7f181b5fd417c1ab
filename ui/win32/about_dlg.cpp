// CAboutDlg: the about box.
#include "ui/win32/about_dlg.h"

#include "quivo_version.h"
#include "res/dialog_template.h"
#include "ui/win32/wide_text.h"

namespace quivo::ui {

CAboutDlg::CAboutDlg()
    : TemplateDialog(res::AboutBoxTemplate(),
                     DialogStyle{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0})
{}

BOOL CAboutDlg::OnInitDialog()
{
    // The build's version on a line of its own, the same as --version names.
    SetDlgItemTextW(m_hWnd, res::kIdAboutBuild, Widen(kQuivoVersion).c_str());
    return TRUE;
}

}  // namespace quivo::ui
