// CAboutDlg: the about box.
#include "ui/win32/about_dlg.h"

#include "platform/system_text/wide_text_win32.h"
#include "quivo_version.h"
#include "res/dialog_template.h"

namespace quivo::ui {

CAboutDlg::CAboutDlg()
    : TemplateDialog(res::AboutBoxTemplate(),
                     DialogStyle{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, 0})
{}

BOOL CAboutDlg::OnInitDialog()
{
    // The build's version on a line of its own, the same as --version names.
    SetDlgItemTextW(m_hWnd, res::kIdAboutBuild, platform::Utf16FromUtf8(kQuivoVersion).value_or(L"").c_str());
    return TRUE;
}

}  // namespace quivo::ui
